/*
 * Plays one clip at a time by moving a clock forward and sampling the clip onto the object's
 * transform. Play poses the object at once, without waiting for the next Update. Stop leaves the
 * object in its last pose and raises no event.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void Animation::AddClip(AnimationClipPtr clip) {
    if (clip) clips_.push_back(std::move(clip));
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    AnimationClipPtr clip =
        name.empty() ? (clips_.empty() ? nullptr : clips_.front()) : GetClip(name);
    if (!clip) return false;
    playing_ = clip;
    time_ = 0;
    clip->Sample(transform(), 0);
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
}

void Animation::Start() {
    if (playAutomatically && !playing_) Play();
}

void Animation::Update() {
    Advance(Time::deltaTime());
}

void Animation::Advance(float dt) {
    if (!playing_) return;
    AnimationClipPtr clip = playing_;  // a listener may play another clip
    time_ += dt;
    const float length = clip->length();
    if (clip->loop && length > 0) {
        // Keeps the overshoot: in a clip of length 2, going from 1.9 by 0.3 continues at 0.2.
        time_ = std::fmod(time_, length);
        clip->Sample(transform(), time_);
        return;
    }
    if (time_ < length) {
        clip->Sample(transform(), time_);
        return;
    }
    // Samples the exact end, so a long frame cannot skip the last pose.
    clip->Sample(transform(), length);
    // Cleared before the event, so a listener sees the clip as finished and a Play it makes is not
    // undone.
    playing_ = nullptr;
    onClipEnd.Raise(clip->name);
}

}  // namespace eng
