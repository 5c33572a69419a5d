#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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
        c->decoded_ = false;
    }
}

namespace {
// The length in seconds from a RIFF/WAVE header, read without decoding the
// samples; nullopt when the file is not such a WAV.
std::optional<float> WavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    auto le = [](const unsigned char* p, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
        return v;
    };
    uint32_t byteRate = 0;
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
        uint32_t size = le(head + 4, 4);
        if (!std::memcmp(head, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = le(fmt + 8, 4);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(head, "data", 4)) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(size) / static_cast<float>(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}
}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
    // The header gives the length whether or not a device is open; the
    // samples are decoded when the clip first plays, off the boot's path.
    std::optional<float> length = WavLength(path);
    if (!length) {
        Log::Error("===>audio clip " + path + " failed: not a readable WAV");
        return nullptr;
    }
    auto clip = AudioClipPtr(new AudioClip());
    clip->name_ = std::filesystem::path(path).stem().string();
    clip->path_ = path;
    clip->length_ = *length;
    return clip;
}

Mix_Chunk* AudioClip::chunk() const {
    if (chunk_ || decoded_ || !AudioDevice::audible()) return chunk_;
    decoded_ = true;
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (!chunk_) Log::Error("===>audio clip " + path_ + " failed: " + Mix_GetError());
    return chunk_;
}

AudioClip::~AudioClip() {
    std::erase(LiveClips(), this);
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace eng
