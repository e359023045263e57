#pragma once

// Values that outside data can hold and a well-behaved writer never would: PNG
// files built chunk by chunk, and the app run on them within a memory budget.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Base64.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace hostile {

using Bytes = std::string;

inline void PutU32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

inline Bytes Chunk(const char* type, const Bytes& data) {
    Bytes out;
    PutU32(out, uint32_t(data.size()));
    const Bytes typeAndData = std::string(type, 4) + data;
    out += typeAndData;
    PutU32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                               uInt(typeAndData.size()))));
    return out;
}

inline Bytes Zlib(const Bytes& raw, int level = 1) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), level);
    out.resize(size);
    return out;
}

// The filtered rows (filter byte 0) of a one-colour RGBA picture, in Adam7's
// seven passes when interlaced.
inline Bytes SolidRows(int width, int height, uint32_t rgba, bool interlaced) {
    Bytes pixel;
    PutU32(pixel, rgba);
    struct Pass {
        int x0, y0, dx, dy;
    };
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
    Bytes raw;
    for (const Pass& p : passes) {
        const int w = (width - p.x0 + p.dx - 1) / p.dx, h = (height - p.y0 + p.dy - 1) / p.dy;
        if (w <= 0 || h <= 0) continue;
        Bytes row(1, '\0');
        for (int x = 0; x < w; ++x) row += pixel;
        for (int y = 0; y < h; ++y) raw += row;
    }
    return raw;
}

inline Bytes Header(int width, int height, bool interlaced) {
    Bytes ihdr;
    PutU32(ihdr, uint32_t(width));
    PutU32(ihdr, uint32_t(height));
    ihdr += std::string{8, 6, 0, 0, char(interlaced ? 1 : 0)};
    return Chunk("IHDR", ihdr);
}

// A PNG with the given compressed pixel data and chunks between the header
// and the pixels.
inline Bytes Png(int width, int height, bool interlaced, const Bytes& idat,
                 const Bytes& chunksBefore = {}) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Header(width, height, interlaced) + chunksBefore +
           Chunk("IDAT", idat) + Chunk("IEND", {});
}

inline Bytes SolidPng(int width, int height, uint32_t rgba, bool interlaced = false) {
    return Png(width, height, interlaced, Zlib(SolidRows(width, height, rgba, interlaced)));
}

// `count` compressed text chunks, each inflating to `inflatedBytes`.
inline Bytes TextChunks(int count, size_t inflatedBytes) {
    const Bytes text = Bytes("Comment") + '\0' + '\0' + Zlib(Bytes(inflatedBytes, 'a'), 9);
    const Bytes chunk = Chunk("zTXt", text);
    Bytes out;
    for (int i = 0; i < count; ++i) out += chunk;
    return out;
}

// A small picture whose zlib stream goes on past its rows with
// `extraMiB` MiB of zeros (compressed some thousand times).
inline Bytes PngWithEndlessPixelData(int width, int height, int extraMiB) {
    const Bytes rows = SolidRows(width, height, 0x3366CCFF, false);
    const Bytes zeros(size_t(1) << 20, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const auto deflated = [&](const Bytes& in, int flush) {
        Bytes out(deflateBound(&z, uLong(in.size())) + 64, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, flush);
        out.resize(out.size() - z.avail_out);
        return out;
    };
    Bytes stream = "\x78\x01";
    stream += deflated(rows, Z_FULL_FLUSH);
    const Bytes block = deflated(zeros, Z_FULL_FLUSH);  // needs nothing before it
    for (int i = 0; i < extraMiB; ++i) stream += block;
    stream += deflated({}, Z_FINISH);
    deflateEnd(&z);
    uLong adler = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), uInt(rows.size()));
    const uLong zerosAdler =
        adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), uInt(zeros.size()));
    for (int i = 0; i < extraMiB; ++i) adler = adler32_combine(adler, zerosAdler, zeros.size());
    PutU32(stream, uint32_t(adler));
    return Png(width, height, false, stream);
}

inline std::string Base64(const Bytes& bytes) {
    return engine::EncodeBase64(bytes);
}

// A run of the real binary, timed, with its peak memory.
struct Measured {
    testsupport::ProcessResult result;
    double seconds = 0;
    long PeakMiB() const { return result.peakKiB / 1024; }
};

// Without a sanitizer the app runs under a 2 GiB address-space limit, as on a
// small device; AddressSanitizer needs terabytes of address space for its
// shadow, so under it the budget is checked on the peak resident memory alone.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAsan = true;
#else
inline constexpr bool kUnderAsan = false;
#endif
inline constexpr long kAddressSpaceLimit = 2L << 30;
inline constexpr int kRunSeconds = 240;  // a run that hangs is killed and fails

inline Measured RunLimited(const std::filesystem::path& data, const std::filesystem::path& script,
                           std::map<std::string, std::optional<std::string>> environment = {},
                           std::vector<std::string> extra = {}) {
    // The peak comes from time(1): a child spawned straight from this large
    // process would report this process's memory as its own.
    testsupport::TempDir scratch;
    const std::filesystem::path peakFile = scratch / "peak";
    std::vector<std::string> args = {"/usr/bin/time",
                                     "-f",
                                     "%M",
                                     "-o",
                                     peakFile.string(),
                                     "/usr/bin/timeout",
                                     "-s",
                                     "KILL",
                                     std::to_string(kRunSeconds)};
    if (!kUnderAsan) {
        args.insert(args.end(),
                    {"/usr/bin/prlimit", "--as=" + std::to_string(kAddressSpaceLimit), "--"});
    } else {
        // Freed memory held back to catch late uses would count as used.
        const char* options = std::getenv("ASAN_OPTIONS");
        environment["ASAN_OPTIONS"] = std::string(options ? options : "") +
                                      (options && *options ? ":" : "") +
                                      "quarantine_size_mb=16:thread_local_quarantine_size_kb=256";
    }
    args.insert(args.end(), {TINTWELL_APP_PATH, "--headless", "--data-dir", data.string(),
                             "--script", script.string()});
    args.insert(args.end(), extra.begin(), extra.end());
    if (!environment.count("TINTWELL_NO_ADS")) environment["TINTWELL_NO_ADS"] = "1";
    const auto start = std::chrono::steady_clock::now();
    Measured m;
    m.result = testsupport::RunProcess(args, environment);
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream peak(peakFile);
    std::string line;
    while (std::getline(peak, line))  // the last line; a signal's note comes before it
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            m.result.peakKiB = std::stol(line);
    return m;
}

// One line per case in the test's output, for the figures in a report.
inline void Report(const std::string& name, const Measured& m, long budgetMiB) {
    std::printf("[ hostile ] %-58s exit %d  peak %5ld MiB (budget %ld)  %6.1f s\n", name.c_str(),
                m.result.exitCode, m.PeakMiB(), budgetMiB, m.seconds);
    std::fflush(stdout);
}

}  // namespace hostile
