// Synthesises the app's sound effects and its music loop as 16-bit mono WAV
// files into OUTPUT_DIR, and lists each one's length, peak and loudness in
// OUTPUT_DIR/sounds.txt:
//   make_sounds OUTPUT_DIR
// Everything is computed from fixed numbers (the noise from a fixed seed), so
// every build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
// Effects are matched in loudness (RMS) and kept below -1 dBFS at their peak.
constexpr double kEffectRmsDb = -17.0;
constexpr double kEffectPeakDb = -1.5;
constexpr double kMusicPeakDb = -9.0;
// Fades at both ends so no sound starts or stops with a click.
constexpr double kFadeSeconds = 0.004;

using Samples = std::vector<double>;

double DbToLinear(double db) {
    return std::pow(10.0, db / 20.0);
}

// A fixed-seed generator: the same noise on every build.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

Samples Silence(double seconds) {
    return Samples(size_t(std::lround(seconds * kRate)), 0.0);
}

// A sine whose frequency glides from f0 to f1 (exponentially), with an
// exponential decay of `decay` per second after a short attack.
void AddGlide(Samples& out, double start, double seconds, double f0, double f1, double amp,
              double decay, double attack = 0.003) {
    double phase = 0;
    const size_t first = size_t(start * kRate);
    const size_t count = size_t(seconds * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        out[first + i] += amp * env * std::sin(phase);
    }
}

// Low-passed noise (one-pole, cutoff gliding from c0 to c1 Hz) with a decay.
void AddNoise(Samples& out, double start, double seconds, double c0, double c1, double amp,
              double decay, Noise& noise, double attack = 0.004) {
    double low = 0;
    const size_t first = size_t(start * kRate);
    const size_t count = size_t(seconds * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double cutoff = c0 * std::pow(c1 / c0, t / seconds);
        const double k = 1 - std::exp(-2 * kPi * cutoff / kRate);
        low += k * (noise.Next() - low);
        const double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        out[first + i] += amp * env * low;
    }
}

// A bell: inharmonic partials with their own decays.
void AddBell(Samples& out, double start, double f, double amp, double decay) {
    const double ratios[] = {1.0, 2.76, 5.40};
    const double amps[] = {1.0, 0.45, 0.2};
    for (int p = 0; p < 3; ++p)
        AddGlide(out, start, double(out.size()) / kRate - start, f * ratios[p], f * ratios[p],
                 amp * amps[p], decay * (1 + p), 0.002);
}

void FadeEnds(Samples& s) {
    const size_t fade = std::min(s.size() / 2, size_t(kFadeSeconds * kRate));
    for (size_t i = 0; i < fade; ++i) {
        const double g = 0.5 - 0.5 * std::cos(kPi * double(i) / double(fade));
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    s.front() = 0;
    s.back() = 0;
}

double Peak(const Samples& s) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

double Rms(const Samples& s) {
    double sum = 0;
    for (double v : s) sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

void Scale(Samples& s, double factor) {
    for (double& v : s) v *= factor;
}

// To the effects' common loudness, unless that would lift the peak above its limit.
void MatchLoudness(Samples& s) {
    const double toRms = DbToLinear(kEffectRmsDb) / Rms(s);
    const double toPeak = DbToLinear(kEffectPeakDb) / Peak(s);
    Scale(s, std::min(toRms, toPeak));
}

std::vector<int16_t> ToPcm(const Samples& s) {
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0));
    return pcm;
}

void Put32(std::ofstream& f, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    f.write(b, 2);
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& pcm) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    f.write("RIFF", 4);
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, kRate);
    Put32(f, kRate * 2);
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    for (int16_t v : pcm) Put16(f, uint16_t(v));
    return bool(f);
}

// --- the effects ---------------------------------------------------------

Samples Tok() {  // a small wooden knock
    Samples s = Silence(0.09);
    Noise n;
    AddGlide(s, 0, 0.09, 1100, 900, 0.8, 55);
    AddGlide(s, 0, 0.09, 2300, 2000, 0.25, 90);
    AddNoise(s, 0, 0.02, 4000, 2000, 0.3, 200, n, 0.001);
    return s;
}

Samples Pok() {  // a bubble popping
    Samples s = Silence(0.12);
    AddGlide(s, 0, 0.12, 320, 1100, 0.9, 30);
    return s;
}

Samples Pueet() {  // a rising whistle with a little vibrato
    Samples s = Silence(0.26);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double f =
            650 * std::pow(2.0, t / 0.26 * 1.1) * (1 + 0.015 * std::sin(2 * kPi * 18 * t));
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (0.26 - t) / 0.06);
        s[i] = 0.7 * env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
    }
    return s;
}

Samples Glenk() {  // a small bell
    Samples s = Silence(0.38);
    AddBell(s, 0, 1320, 0.6, 11);
    return s;
}

Samples Fill() {  // paint poured: a soft splash that falls
    Samples s = Silence(0.32);
    Noise n;
    AddNoise(s, 0, 0.32, 2500, 300, 1.0, 9, n, 0.015);
    AddGlide(s, 0, 0.32, 520, 180, 0.35, 10, 0.01);
    return s;
}

Samples Stamp() {  // a rubber stamp pressed down
    Samples s = Silence(0.16);
    Noise n;
    AddGlide(s, 0, 0.16, 160, 70, 1.0, 28);
    AddNoise(s, 0, 0.05, 1800, 600, 0.5, 70, n, 0.002);
    return s;
}

Samples Undo() {  // two falling notes
    Samples s = Silence(0.24);
    AddGlide(s, 0.0, 0.24, 880, 860, 0.6, 22);
    AddGlide(s, 0.09, 0.15, 660, 640, 0.6, 24);
    return s;
}

Samples Save() {  // a happy two-note chime
    Samples s = Silence(0.39);
    AddBell(s, 0.0, 1046.5, 0.45, 9);
    AddBell(s, 0.11, 1568.0, 0.45, 9);
    return s;
}

Samples Sticker() {  // a pop with a sparkle
    Samples s = Silence(0.22);
    AddGlide(s, 0, 0.08, 400, 1300, 0.8, 35);
    AddGlide(s, 0.05, 0.17, 2637, 2637, 0.25, 20);
    AddGlide(s, 0.09, 0.13, 3520, 3520, 0.2, 22);
    return s;
}

Samples PageOpen() {  // a page turned
    Samples s = Silence(0.3);
    Noise n;
    AddNoise(s, 0, 0.3, 600, 5000, 0.9, 6, n, 0.08);
    return s;
}

Samples ScreenShot() {  // a camera's click and clack
    Samples s = Silence(0.22);
    Noise n;
    AddNoise(s, 0.0, 0.05, 6000, 3000, 1.0, 120, n, 0.001);
    AddGlide(s, 0.0, 0.05, 1800, 1500, 0.3, 120);
    AddNoise(s, 0.11, 0.08, 5000, 2000, 0.9, 90, n, 0.001);
    AddGlide(s, 0.11, 0.08, 1400, 1200, 0.3, 90);
    return s;
}

// --- the music ---------------------------------------------------------------

// A calm loop: a soft pentatonic melody over slow chords, 8 bars at 72 bpm.
// Notes are added into the loop cyclically, so tails that run past the end
// sound at its start and the loop joins without a seam.
Samples CalmLoop() {
    constexpr double beat = 60.0 / 72.0;
    constexpr int bars = 8;
    Samples s = Silence(bars * 4 * beat);
    const size_t n = s.size();
    auto note = [&](double start, double seconds, double f, double amp, double brightness) {
        const size_t first = size_t(start * kRate);
        const size_t count = size_t((seconds + 1.2) * kRate);  // with its release
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const double attack = std::min(1.0, t / 0.03);
            const double release = t < seconds ? 1.0 : std::exp(-(t - seconds) * 4.0);
            const double env = attack * release * std::exp(-t * 0.8);
            const double ph = 2 * kPi * f * t;
            const double v =
                std::sin(ph) + brightness * std::sin(2 * ph) + brightness * 0.3 * std::sin(3 * ph);
            s[(first + i) % n] += amp * env * v;
        }
    };
    auto hz = [](int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); };
    // C major pentatonic around C5 (C=-9 from A4).
    const int melody[] = {-9, -5, -2, 0,  -2, -5, -7, -9,  //
                          -5, -2, 3,  0,  -2, 0,  -5, -7,  //
                          -9, -5, -2, 0,  3,  0,  -2, -5,  //
                          -7, -5, -9, -7, -5, -7, -9, -9};
    for (int i = 0; i < 32; ++i) {
        const bool held = i % 8 == 7;
        note(i * beat, held ? beat * 0.95 : beat * 0.6, hz(melody[i]), 0.22, 0.15);
    }
    // Chords, one a bar: C, Am, F, G, C, Am, F-G, C (roots and fifths, low).
    const int chords[][3] = {{-21, -17, -14}, {-24, -21, -17}, {-28, -24, -21}, {-26, -22, -19},
                             {-21, -17, -14}, {-24, -21, -17}, {-28, -24, -19}, {-21, -17, -14}};
    for (int bar = 0; bar < bars; ++bar)
        for (int k = 0; k < 3; ++k)
            note(bar * 4 * beat, 4 * beat * 0.9, hz(chords[bar][k]), 0.1, 0.05);
    Scale(s, DbToLinear(kMusicPeakDb) / Peak(s));
    return s;
}

struct Output {
    const char* file;
    std::function<Samples()> make;
    bool effect;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const Output outputs[] = {
        {"tok.wav", Tok, true},
        {"pok.wav", Pok, true},
        {"pueet.wav", Pueet, true},
        {"glenk.wav", Glenk, true},
        {"fill.wav", Fill, true},
        {"stamp.wav", Stamp, true},
        {"undo.wav", Undo, true},
        {"save.wav", Save, true},
        {"sticker.wav", Sticker, true},
        {"page_open.wav", PageOpen, true},
        {"screenshot.wav", ScreenShot, true},
        {"music_calm.wav", CalmLoop, false},
    };
    std::string report;
    char line[128];
    std::snprintf(line, sizeof line, "%-16s %9s %10s %10s\n", "file", "length", "peak", "rms");
    report += line;
    for (const Output& o : outputs) {
        Samples s = o.make();
        if (o.effect) {
            FadeEnds(s);
            MatchLoudness(s);
        }
        const std::vector<int16_t> pcm = ToPcm(s);
        if (!WriteWav(dir + "/" + o.file, pcm)) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", dir.c_str(), o.file);
            return 1;
        }
        std::snprintf(line, sizeof line, "%-16s %6.0f ms %6.1f dBFS %6.1f dBFS\n", o.file,
                      1000.0 * double(pcm.size()) / kRate, 20 * std::log10(Peak(s)),
                      20 * std::log10(Rms(s)));
        report += line;
    }
    std::ofstream(dir + "/sounds.txt", std::ios::trunc) << report;
    return 0;
}
