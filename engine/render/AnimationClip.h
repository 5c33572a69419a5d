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

#include <nlohmann/json.hpp>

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

    // {"name": "fly", "loop": false, "tracks": [{"path": "Body",
    //   "position": [[0, [0, 0, 0]], [1, [0, 4, 0]]], "rotation": [[t, [x, y, z]]...],
    //   "scale": [...], "active": [[0, true], [0.8, false]], "alpha": [[0, 1]...]}]}
    // Null, with the reason in `error`, when the text is not such a clip.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, std::string& error);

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
