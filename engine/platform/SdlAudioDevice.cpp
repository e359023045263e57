/*
 * Wraps SDL_mixer behind integer sound ids: Load stores a chunk or a music stream in sounds_, and
 * the play methods look the id up and refuse the wrong kind. Open hands out a device only once
 * Start has succeeded. started_ and opened_ record how far Start came, so the destructor undoes
 * just those steps. playing_ is the track PlayMusic last started, until it is stopped or freed.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine::platform {
namespace {

int MixVolume(float gain) {
    // Written as a negation so that NaN gives 0 too. With a maximum of 128, a gain of 0.5 gives
    // 64, 0.6 gives 77 and 1.5 is capped at 128.
    if (!(gain > 0)) return 0;
    return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    if (!device->Start(error)) return nullptr;
    return device;
}

bool SdlAudioDevice::Start(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    started_ = true;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    opened_ = true;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Chunks are converted to the format the mixer really runs, so lengths are worked out from
    // that one: 44100 Hz, 2 channels and 16 bits make 176400 bytes a second.
    Mix_QuerySpec(&rate, &format, &channels);
    bytesPerSecond_ = rate * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(kChannels);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (opened_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, sound] : sounds_) {
            if (sound.chunk) Mix_FreeChunk(sound.chunk);
            if (sound.music) Mix_FreeMusic(sound.music);
        }
        // The sounds must be freed while the mixer is still open, and the mixer closed before the
        // audio subsystem quits.
        Mix_CloseAudio();
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::Driver() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

SoundId SdlAudioDevice::Load(const std::string& path, bool streamed, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return 0;
    }
    Sound sound;
    if (streamed) {
        sound.music = Mix_LoadMUS(path.c_str());
        // The mixer reports a negative duration when it cannot tell; that is stored as 0.
        if (sound.music) sound.seconds = std::max(0.0, Mix_MusicDuration(sound.music));
    } else {
        sound.chunk = Mix_LoadWAV(path.c_str());
        if (sound.chunk && bytesPerSecond_ > 0)
            sound.seconds = double(sound.chunk->alen) / bytesPerSecond_;
    }
    if (!sound.chunk && !sound.music) {
        error = Mix_GetError();
        return 0;
    }
    // Ids count up from 1, which leaves 0 to mean failure, and a freed id is not handed out again.
    sounds_[++last_] = sound;
    return last_;
}

void SdlAudioDevice::Free(SoundId id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    if (Mix_Chunk* chunk = it->second.chunk) {
        // A channel may still be playing it.
        for (int c = 0; c < kChannels; ++c)
            if (Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
        Mix_FreeChunk(chunk);
    }
    if (Mix_Music* music = it->second.music) {
        if (music == playing_) playing_ = nullptr;
        Mix_FreeMusic(music);  // halts it first if it plays
    }
    sounds_.erase(it);
}

double SdlAudioDevice::LengthSeconds(SoundId id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? 0 : it->second.seconds;
}

int SdlAudioDevice::PlayEffect(SoundId id, float gain) {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || !it->second.chunk) return -1;
    // The volume goes on a free channel before the sound starts, so no frame
    // of it plays at the channel's previous volume.
    for (int c = 0; c < kChannels; ++c) {
        // A paused channel still counts as playing. With all channels busy the new effect is
        // dropped with -1 and no older one is cut off.
        if (Mix_Playing(c)) continue;
        Mix_Volume(c, MixVolume(gain));
        return Mix_PlayChannel(c, it->second.chunk, 0);
    }
    return -1;
}

bool SdlAudioDevice::PlayMusic(SoundId id, bool loop, float gain) {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || !it->second.music) return false;
    Mix_VolumeMusic(MixVolume(gain));
    if (Mix_PlayMusic(it->second.music, loop ? -1 : 1) != 0) return false;
    playing_ = it->second.music;
    return true;
}

void SdlAudioDevice::SetMusicGain(float gain) {
    Mix_VolumeMusic(MixVolume(gain));
}

void SdlAudioDevice::StopMusic() {
    Mix_HaltMusic();
    playing_ = nullptr;
}

bool SdlAudioDevice::MusicPlaying() const {
    // A track that ran out leaves playing_ set, so the mixer is asked as well. Paused music still
    // counts as playing.
    return playing_ && Mix_PlayingMusic();
}

void SdlAudioDevice::PauseAll() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudioDevice::ResumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine::platform
