#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Every live clip, so closing the device can free their samples in time.
std::vector<AudioClip*>& LiveClips() {
    static std::vector<AudioClip*> live;
    return live;
}
}  // namespace

AudioClip::AudioClip() {
    LiveClips().push_back(this);
}

void AudioClip::ReleaseAll() {
    for (AudioClip* c : LiveClips()) {
        if (c->chunk_) Mix_FreeChunk(c->chunk_);
        c->chunk_ = nullptr;
    }
}

AudioClipPtr AudioClip::Load(const std::string& path) {
    // The header gives the length whether or not a device is open.
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
        Log::Error("===>audio clip " + path + " failed: " + SDL_GetError());
        return nullptr;
    }
    SDL_FreeWAV(data);
    auto clip = AudioClipPtr(new AudioClip());
    clip->name_ = std::filesystem::path(path).stem().string();
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes > 0 && spec.freq > 0)
        clip->length_ = static_cast<float>(bytes) / frameBytes / static_cast<float>(spec.freq);
    if (AudioDevice::Open()) {
        clip->chunk_ = Mix_LoadWAV(path.c_str());
        if (!clip->chunk_) Log::Error("===>audio clip " + path + " failed: " + Mix_GetError());
    }
    return clip;
}

AudioClip::~AudioClip() {
    std::erase(LiveClips(), this);
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace eng
