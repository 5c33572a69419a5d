#pragma once
// Small particle effects: sparks, debris, puffs. Particles are born in
// bursts and/or at a steady rate, from a point, a sphere or the surface of a
// mesh (in this object's space), fly in world space, and fade and shrink
// away. Their colour is startColor times the material's "_Color", so an
// effect takes a box's colour by getting its material.
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class ComponentFields;

class ParticleSystem : public Drawable {
  public:
    const char* TypeName() const override { return "ParticleSystem"; }
    static void Describe(ComponentFields& f);

    struct Burst {
        float time = 0;
        int count = 10;
    };
    enum class Shape { Point, Sphere, MeshSurface };

    float duration = 1;  // one emission cycle
    bool looping = false;
    bool playOnAwake = false;
    float startLifetime = 0.6f;
    float startSpeed = 2;
    float startSize = 0.12f;
    Color startColor = Color::White();
    float gravity = 0;  // downward acceleration, units/s²
    float rateOverTime = 0;
    std::vector<Burst> bursts;
    Shape shape = Shape::Sphere;
    float radius = 0.2f;
    MeshPtr shapeMesh;  // for MeshSurface
    int maxParticles = 256;
    MaterialPtr material;

    void Play();
    // Stops emitting; `clear` also removes the particles in flight.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing or with particles left.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

    // Advances by dt: the frame's own Update calls it with the game's time.
    void Simulate(float dt);
    void Draw(DrawList& list) const override;

    struct Particle {
        Vec3 position, velocity;  // world space
        float age, lifetime;
    };
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void SpawnOne();
    bool SurfacePoint(Vec3& point, Vec3& normal);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
    const Mesh* areasFor_ = nullptr;
    std::vector<float> areas_;  // cumulative triangle areas of shapeMesh
};

}  // namespace eng
