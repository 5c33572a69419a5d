#pragma once
// Keyframed motion of an object and its children: position, rotation (Euler
// degrees, turned the shortest way between keys), scale, the active flag and
// an opacity. Curves name their object by path below the animated one ("" is
// the object itself, "Missile/Body" a grandchild). Values between keys are
// interpolated linearly; the active flag holds the last key's value.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Transform;

template <class T>
struct Keyframe {
    float time;
    T value;
};

class AnimationClip {
  public:
    std::string name;
    bool loop = false;

    void SetPosition(std::string path, std::vector<Keyframe<Vec3>> keys);
    void SetRotation(std::string path, std::vector<Keyframe<Vec3>> keys);
    void SetScale(std::string path, std::vector<Keyframe<Vec3>> keys);
    void SetActive(std::string path, std::vector<Keyframe<bool>> keys);
    void SetAlpha(std::string path, std::vector<Keyframe<float>> keys);

    // The time of the last key.
    float length() const { return length_; }
    // Puts every animated object of `root` where the clip has it at `time`.
    void Sample(Transform* root, float time) const;

  private:
    struct Track {
        std::string path;
        std::vector<Keyframe<Vec3>> position, scale;
        std::vector<Keyframe<Quat>> rotation;
        std::vector<Keyframe<bool>> active;
        std::vector<Keyframe<float>> alpha;
    };
    Track& TrackFor(std::string path);
    template <class T>
    void Put(std::vector<Keyframe<T>>& into, std::vector<Keyframe<T>> keys);

    std::vector<Track> tracks_;
    float length_ = 0;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace eng
