#pragma once
// Plays clips: one clip of its own (looping music, say) with a volume, and
// any number of overlapping one-shot effects. Disabling the source stops
// its clip; destroying it stops its effects too.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class ComponentFields;

class AudioSource : public Component {
  public:
    const char* TypeName() const override { return "AudioSource"; }
    static void Describe(ComponentFields& f);

    AudioClipPtr clip;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float v);  // 0..1, also for what is playing now

    void Play();  // restarts the clip from its beginning
    void Stop();
    bool isPlaying() const;
    // Plays over whatever plays already, at volume() * volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

  protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

  private:
    bool Owns(int channel, const AudioClipPtr& c) const;

    float volume_ = 1;
    int channel_ = -1;
    AudioClipPtr playingClip_;
    double startedAt_ = 0;  // real time; tells a silent clip's end
    bool playing_ = false;
    struct Shot {
        int channel;
        AudioClipPtr clip;
    };
    std::vector<Shot> shots_;
};

}  // namespace eng
