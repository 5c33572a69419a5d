/*
 * Simulates short-lived particles and draws them as billboards. Simulate ages and moves the living
 * ones and drops the expired, then, while playing, turns the elapsed time into bursts and steady
 * emission through Emit and SpawnOne. Play resets the cycle state that Simulate advances. When
 * playing ends, only emission stops; particles in flight keep moving until their lifetime is over,
 * unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Shake.h"

namespace eng {

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    // nextBurst_ stops at the first burst still ahead, so in an unsorted list a late burst would
    // hold back the earlier ones behind it.
    std::sort(bursts.begin(), bursts.end(),
              [](const Burst& a, const Burst& b) { return a.time < b.time; });
    Simulate(0);  // a burst at time 0 shows at once
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
        SpawnOne();
}

bool ParticleSystem::SurfacePoint(Vec3& point, Vec3& normal) {
    if (!shapeMesh || shapeMesh->triangles().size() < 3) return false;
    const auto& v = shapeMesh->vertices();
    const auto& t = shapeMesh->triangles();
    // The table is kept per mesh address. Each entry is a running sum: areas 1, 3 and 2 are stored
    // as 1, 4 and 6.
    if (areasFor_ != shapeMesh.get()) {
        areasFor_ = shapeMesh.get();
        areas_.clear();
        float sum = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            sum += Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).Length() * 0.5f;
            areas_.push_back(sum);
        }
    }
    if (areas_.empty() || areas_.back() <= 0) return false;
    // Bigger faces get more particles: pick by area, then a uniform point.
    float pick = Random::Range(0.0f, areas_.back());
    // With sums 1, 4 and 6, a pick of 2.5 lands on the 4, triangle 1, whose chance is its share of
    // the area, 3 in 6.
    size_t tri = std::min(
        areas_.size() - 1,
        static_cast<size_t>(std::lower_bound(areas_.begin(), areas_.end(), pick) - areas_.begin()));
    const Vec3 &a = v[t[tri * 3]], &b = v[t[tri * 3 + 1]], &c = v[t[tri * 3 + 2]];
    float r1 = Random::Value(), r2 = Random::Value();
    // r1 and r2 span a parallelogram; the half outside the triangle is folded back in, so 0.8 and
    // 0.6 become 0.2 and 0.4.
    if (r1 + r2 > 1) {
        r1 = 1 - r1;
        r2 = 1 - r2;
    }
    point = a + (b - a) * r1 + (c - a) * r2;
    normal = Vec3::Cross(b - a, c - a).Normalized();
    return true;
}

void ParticleSystem::SpawnOne() {
    Vec3 local, dir;
    switch (shape) {
        case Shape::Point:
            dir = RandomUnitVector();
            break;
        case Shape::Sphere:
            dir = RandomUnitVector();
            local = dir * (radius * Random::Value());
            break;
        case Shape::MeshSurface:
            if (!SurfacePoint(local, dir)) dir = RandomUnitVector();
            break;
    }
    const Transform* t = transform();
    Vec3 position = t->TransformPoint(local);
    Vec3 velocity = t->TransformDirection(dir).Normalized() * startSpeed;
    // The lower bound on the lifetime keeps Draw's division by it away from zero.
    particles_.push_back({position, velocity, 0, std::max(0.01f, startLifetime)});
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing before emitting makes room under maxParticles for this step's newborns.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
        Emit(bursts[nextBurst_].count);
    // Only the part of the step inside the cycle counts: with duration 1, going from 0.9 to 1.1
    // gives 0.1.
    float emitting = std::min(time_, duration) - std::min(before, duration);
    rateCarry_ += rateOverTime * std::max(0.0f, emitting);
    // The fraction waits for later steps: at 0.16 particles a step, the seventh reaches 1.12,
    // emits one and keeps 0.12.
    int steady = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(steady);
    Emit(steady);
    if (time_ >= duration) {
        if (looping) {
            // The next cycle starts with what is left of this frame.
            time_ -= duration;
            nextBurst_ = 0;
            for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
                Emit(bursts[nextBurst_].count);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    const Color tint = material ? material->color() : Color::White();
    const Color base = startColor * tint;
    for (const Particle& p : particles_) {
        float left = 1 - p.age / p.lifetime;  // fades and shrinks away
        Color c{base.r, base.g, base.b, base.a * left};
        list.AddBillboard(p.position, startSize * (0.4f + 0.6f * left), c);
    }
}

}  // namespace eng
