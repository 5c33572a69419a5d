/*
 * Builds keyframe clips from JSON or from the setters and poses an object tree from them. Both
 * ways of building end in Put, which sorts the keys by time and extends the clip's length; the
 * search in Around relies on that order. Sample then goes through the tracks, finds each target by
 * path and writes only the properties that have keys. It keeps no playback state, so a clip can be
 * sampled at any time and on several roots.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AlphaTarget.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

// The keys around `time`: index of the later one and the fraction between.
template <class T>
bool Around(const std::vector<Keyframe<T>>& keys, float time, size_t& later, float& f) {
    // Finds the first key strictly after time. With keys at 0, 1 and 3, time 2 gives later = 2 and
    // f = (2 - 1) / (3 - 1) = 0.5. Where two keys share a time, the one added last wins from that
    // moment on, which allows a sudden jump.
    if (keys.empty()) return false;
    later = static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const Keyframe<T>& k) { return t < k.time; }) -
        keys.begin());
    // Before the first key or from the last one on there is no pair to mix; Value then takes the
    // end key unchanged.
    if (later == 0 || later == keys.size()) {
        f = 0;
        return true;
    }
    const float span = keys[later].time - keys[later - 1].time;
    f = span > 0 ? (time - keys[later - 1].time) / span : 1;
    return true;
}

// Returns false and leaves out unset when the curve has no keys, so callers may use out only after
// a true result.
template <class T, class Mix>
bool Value(const std::vector<Keyframe<T>>& keys, float time, T& out, Mix mix) {
    size_t later;
    float f;
    if (!Around(keys, time, later, f)) return false;
    if (later == 0)
        out = keys.front().value;
    else if (later == keys.size())
        out = keys.back().value;
    else
        out = mix(keys[later - 1].value, keys[later].value, f);
    return true;
}

// The first component that is an AlphaTarget takes the opacity alone. Without one, the opacity
// goes to the materials of the mesh renderers found by the child search, keeping their red, green
// and blue.
void ApplyAlpha(GameObject* go, float alpha) {
    for (const auto& c : go->components())
        if (auto* target = dynamic_cast<AlphaTarget*>(c.get())) {
            target->SetAlpha(alpha);
            return;
        }
    for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>(true)) {
        // Tested first, so that material() is asked only of renderers that have one.
        if (!r->sharedMaterial()) continue;
        MaterialPtr m = r->material();
        Color c = m->color();
        c.a = alpha;
        m->SetColor(c);
    }
}

}  // namespace

namespace {

bool ReadKey(const nlohmann::json& v, Vec3& out) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
        return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}
bool ReadKey(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}
bool ReadKey(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

// [[time, value], ...]; false on the first malformed key.
template <class T>
bool ReadKeys(const nlohmann::json& track, const char* name, std::vector<Keyframe<T>>& out) {
    // An absent property is fine and leaves out empty; one that is present but not a list is an
    // error.
    if (!track.contains(name)) return true;
    const auto& keys = track[name];
    if (!keys.is_array()) return false;
    for (const auto& k : keys) {
        T v{};
        // The overload of ReadKey is chosen by T, so a number where a boolean belongs fails the
        // whole list. Keys read before the bad one stay in out, and FromJson then drops the whole
        // clip.
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !ReadKey(k[1], v)) return false;
        out.push_back({k[0].get<float>(), v});
    }
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j,
                                                       std::string& error) {
    // Each member is checked with contains first, because operator[] on a const JSON object must
    // not be given a missing key.
    if (!j.is_object() || !j.contains("tracks") || !j["tracks"].is_array()) {
        error = "a clip needs a list of tracks";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // A name or loop of the wrong type is ignored and the default kept, unlike bad keys, which
    // reject the clip.
    if (j.contains("name") && j["name"].is_string()) clip->name = j["name"].get<std::string>();
    if (j.contains("loop") && j["loop"].is_boolean()) clip->loop = j["loop"].get<bool>();
    for (const auto& t : j["tracks"]) {
        // A track without a text path drives the root object itself.
        std::string path = t.is_object() && t.contains("path") && t["path"].is_string()
                               ? t["path"].get<std::string>()
                               : "";
        std::vector<Keyframe<Vec3>> position, rotation, scale;
        std::vector<Keyframe<bool>> active;
        std::vector<Keyframe<float>> alpha;
        if (!t.is_object() || !ReadKeys(t, "position", position) ||
            !ReadKeys(t, "rotation", rotation) || !ReadKeys(t, "scale", scale) ||
            !ReadKeys(t, "active", active) || !ReadKeys(t, "alpha", alpha)) {
            error = "clip " + clip->name + ": bad keys on track \"" + path + "\"";
            return nullptr;
        }
        // Empty lists are not passed on, so two entries for the same path can each bring some
        // properties without one wiping the other's. If both bring the same property, the later
        // entry replaces it.
        if (!position.empty()) clip->SetPosition(path, std::move(position));
        if (!rotation.empty()) clip->SetRotation(path, std::move(rotation));
        if (!scale.empty()) clip->SetScale(path, std::move(scale));
        if (!active.empty()) clip->SetActive(path, std::move(active));
        if (!alpha.empty()) clip->SetAlpha(path, std::move(alpha));
    }
    return clip;
}

// The returned reference holds only until another track is added, as tracks_ may then move; the
// setters use it at once.
AnimationClip::Track& AnimationClip::TrackFor(std::string path) {
    for (Track& t : tracks_)
        if (t.path == path) return t;
    tracks_.push_back({});
    tracks_.back().path = std::move(path);
    return tracks_.back();
}

template <class T>
void AnimationClip::Put(std::vector<Keyframe<T>>& into, std::vector<Keyframe<T>> keys) {
    // Stable, so keys with equal times keep the order they were given in, which decides the winner
    // in Around.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    // The length covers all curves: position ending at 1 and alpha at 2.5 make it 2.5.
    if (!keys.empty()) length_ = std::max(length_, keys.back().time);
    into = std::move(keys);
}

void AnimationClip::SetPosition(std::string path, std::vector<Keyframe<Vec3>> keys) {
    Put(TrackFor(std::move(path)).position, std::move(keys));
}

void AnimationClip::SetRotation(std::string path, std::vector<Keyframe<Vec3>> keys) {
    std::vector<Keyframe<Quat>> q;
    // Converted once here, so Sample can slerp between quaternions without going through Euler
    // angles again.
    for (const auto& k : keys) q.push_back({k.time, Quat::Euler(k.value)});
    Put(TrackFor(std::move(path)).rotation, std::move(q));
}

void AnimationClip::SetScale(std::string path, std::vector<Keyframe<Vec3>> keys) {
    Put(TrackFor(std::move(path)).scale, std::move(keys));
}

void AnimationClip::SetActive(std::string path, std::vector<Keyframe<bool>> keys) {
    Put(TrackFor(std::move(path)).active, std::move(keys));
}

void AnimationClip::SetAlpha(std::string path, std::vector<Keyframe<float>> keys) {
    Put(TrackFor(std::move(path)).alpha, std::move(keys));
}

void AnimationClip::Sample(Transform* root, float time) const {
    if (!root) return;
    auto lerp = [](const Vec3& a, const Vec3& b, float f) { return Vec3::Lerp(a, b, f); };
    for (const Track& track : tracks_) {
        Transform* t = track.path.empty() ? root : root->Find(track.path);
        // A path that finds nothing is skipped, so the other tracks still play.
        if (!t) continue;
        Vec3 v;
        if (Value(track.position, time, v, lerp)) t->SetLocalPosition(v);
        if (Value(track.scale, time, v, lerp)) t->SetLocalScale(v);
        Quat q;
        auto slerp = [](const Quat& a, const Quat& b, float f) { return Quat::Slerp(a, b, f); };
        if (Value(track.rotation, time, q, slerp)) t->SetLocalRotation(q);
        float a;
        if (Value(track.alpha, time, a, [](float x, float y, float f) { return Lerp(x, y, f); }))
            ApplyAlpha(t->gameObject(), a);
        bool on;
        // The mix returns the earlier key's value. With [0, true] and [0.8, false] the object is
        // on at 0.5 and off from 0.8.
        if (Value(track.active, time, on, [](bool x, bool, float) { return x; }))
            t->gameObject()->SetActive(on);
    }
}

}  // namespace eng
