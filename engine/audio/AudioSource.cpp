/*
 * Plays sounds on mixer channels shared with other sources, so a remembered channel number proves
 * little by itself. Before changing or stopping a sound, Owns checks that its channel still plays
 * the expected chunk. Play opens the device on demand and notes the start even when nothing can be
 * heard, which lets isPlaying time a silent clip by its length.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool AudioSource::Owns(int channel, const AudioClipPtr& c) const {
    return channel >= 0 && c && c->chunk() && AudioDevice::audible() &&
           Mix_GetChunk(channel) == c->chunk() && Mix_Playing(channel);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (Owns(channel_, playingClip_)) Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playingClip_ = clip;
    playing_ = true;
    startedAt_ = Time::unscaledTime();
    if (!clip->chunk() || !AudioDevice::Open()) return;
    channel_ = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    if (channel_ >= 0) Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Stop() {
    if (Owns(channel_, playingClip_)) Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = false;
    playingClip_ = nullptr;
}

// Without a channel the clock decides: a 2 s clip started at 10.0 counts as playing until 12.0. A
// loop lasts until Stop.
bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    if (channel_ >= 0) return Owns(channel_, playingClip_);
    return Time::unscaledTime() - startedAt_ < playingClip_->length();
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
    if (!c || !c->chunk() || !AudioDevice::Open()) return;
    // Dropping ended shots here keeps the list from growing with every effect.
    std::erase_if(shots_, [this](const Shot& s) { return !Owns(s.channel, s.clip); });
    int channel = Mix_PlayChannel(-1, c->chunk(), 0);
    if (channel < 0) return;  // every channel busy: this effect is dropped
    Mix_Volume(channel, MixVolume(volume_ * volumeScale));
    shots_.push_back({channel, c});
}

void AudioSource::OnDestroy() {
    Stop();
    for (const Shot& s : shots_)
        if (Owns(s.channel, s.clip)) Mix_HaltChannel(s.channel);
    shots_.clear();
}

}  // namespace eng
