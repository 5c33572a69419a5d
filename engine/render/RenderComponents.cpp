/*
 * Ties template field names to members of the drawing and sound components, and registers those
 * components by name. Plain members are added by pointer; values that need a setter, a check or a
 * conversion go through a Custom reader, which gets the component and the JSON value and returns
 * whether it took it. The strings are what templates spell out, so changing one means changing the
 * templates that use it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"

namespace eng {

void Camera::Describe(ComponentFields& f) {
    f.Add("fieldOfView", &Camera::fieldOfView);
    f.Add("nearClipPlane", &Camera::nearClipPlane);
    f.Add("farClipPlane", &Camera::farClipPlane);
    f.Add("depth", &Camera::depth);
    f.Add("clearsScreen", &Camera::clearsScreen);
    f.Add("backgroundColor", &Camera::backgroundColor);
    f.Add("hasFloor", &Camera::hasFloor);
    f.Add("floorY", &Camera::floorY);
    // Being the main camera is set through SetMain, not by writing a member. A value that cannot
    // be read returns before the camera is touched.
    f.Custom("main", [](Component& c, const nlohmann::json& j, PrefabContext&) {
        bool on = false;
        if (!fieldcodec::Read(j, on)) return false;
        static_cast<Camera&>(c).SetMain(on);
        return true;
    });
}

void WorldText::Describe(ComponentFields& f) {
    f.Add("text", &WorldText::text);
    f.Add("color", &WorldText::color);
    f.Add("height", &WorldText::height);
    f.Add("pixelSize", &WorldText::pixelSize);
    f.Add("bold", &WorldText::bold);
}

void ParticleSystem::Describe(ComponentFields& f) {
    f.Add("duration", &ParticleSystem::duration);
    f.Add("looping", &ParticleSystem::looping);
    f.Add("playOnAwake", &ParticleSystem::playOnAwake);
    f.Add("startLifetime", &ParticleSystem::startLifetime);
    f.Add("startSpeed", &ParticleSystem::startSpeed);
    f.Add("startSize", &ParticleSystem::startSize);
    f.Add("startColor", &ParticleSystem::startColor);
    f.Add("gravity", &ParticleSystem::gravity);
    f.Add("rateOverTime", &ParticleSystem::rateOverTime);
    f.Add("radius", &ParticleSystem::radius);
    f.Add("maxParticles", &ParticleSystem::maxParticles);
    // The names stand in the order in which Shape declares its values; keep the two in step when
    // adding a shape.
    f.Enum("shape", &ParticleSystem::shape, {"Point", "Sphere", "MeshSurface"});
    // [[time, count], ...]
    f.Custom("bursts", [](Component& c, const nlohmann::json& j, PrefabContext&) {
        if (!j.is_array()) return false;
        // Gathered apart and moved in at the end, so a bad entry halfway leaves the component's
        // earlier bursts as they were. Their order is free, since Play sorts them.
        std::vector<Burst> bursts;
        for (const auto& b : j) {
            // The time may be any number but the count must be whole: [0.5, 12] passes, [0.5,
            // 12.5] does not.
            if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer())
                return false;
            bursts.push_back({b[0].get<float>(), b[1].get<int>()});
        }
        static_cast<ParticleSystem&>(c).bursts = std::move(bursts);
        return true;
    });
}

void Animation::Describe(ComponentFields& f) {
    f.Add("playAutomatically", &Animation::playAutomatically);
    // Clips written inline on the template, in AnimationClip::FromJson's form.
    f.Custom("clips", [](Component& c, const nlohmann::json& j, PrefabContext& ctx) {
        if (!j.is_array()) return false;
        // Each clip is handed over as soon as it parses, so clips ahead of a bad one have already
        // been added when the reader returns false.
        for (const auto& one : j) {
            std::string error;
            AnimationClipPtr clip = AnimationClip::FromJson(one, error);
            if (!clip) {
                ctx.Error(error);
                return false;
            }
            static_cast<Animation&>(c).AddClip(std::move(clip));
        }
        return true;
    });
}

void AudioSource::Describe(ComponentFields& f) {
    f.Add("clip", &AudioSource::clip);
    f.Add("loop", &AudioSource::loop);
    // Goes through the setter, and only after a successful read, so the initial 1 never reaches
    // the source by itself.
    f.Custom("volume", [](Component& c, const nlohmann::json& j, PrefabContext&) {
        float v = 1;
        if (!fieldcodec::Read(j, v)) return false;
        static_cast<AudioSource&>(c).SetVolume(v);
        return true;
    });
}

void RegisterRenderComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera");
    r.Register<WorldText>("WorldText");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<Animation>("Animation");
    r.Register<AudioSource>("AudioSource");
}

}  // namespace eng
