#pragma once
// A sound loaded from a WAV file. Without a device the clip still knows its
// length, so timing that depends on it stays the same; a clip that outlives
// the device it was decoded for falls silent until a device opens again.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

struct Mix_Chunk;

namespace eng {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip : public Asset {
  public:
    // Null (and one error line) when the file is missing or not a WAV.
    static AudioClipPtr Load(const std::string& path);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    // The decoded samples, decoded on first use; null while silent.
    Mix_Chunk* chunk() const;

    // The device closes: every live clip lets go of its samples first.
    static void ReleaseAll();

  private:
    AudioClip();
    std::string name_;
    std::string path_;
    float length_ = 0;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable bool decoded_ = false;  // decoding was tried on this device
};

}  // namespace eng
