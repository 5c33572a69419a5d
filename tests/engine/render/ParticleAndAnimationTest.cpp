/*
 * Steps particle systems and animations by hand through set amounts of time and checks the exact
 * state after each step. Particle cases count live particles through bursts, steady emission and
 * stopping, and check where mesh emission places them. Animation cases build a clip from keyed
 * tracks, add it to an Animation on the root object and advance it, so that values reach child
 * objects by path. Only the last case leaves the timing to the engine's frame loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/render/AlphaTarget.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

using eng::Vec3;

using ParticleTest = EngineTest;

TEST_F(ParticleTest, BurstsSteadyRatesLoopsAndStop) {
    eng::Random::Seed(3);
    auto* fx = eng::GameObject::Create("Fx")->AddComponent<eng::ParticleSystem>();
    // Each burst is a time in seconds and a particle count.
    fx->bursts = {{0, 10}, {0.5f, 5}};
    fx->rateOverTime = 20;
    fx->duration = 1;
    fx->startLifetime = 5;
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 10u);  // the burst at 0 shows at once
    fx->Simulate(0.5f);
    EXPECT_EQ(fx->particleCount(), 25u);  // + 10 steady + the second burst
    fx->Simulate(0.5f);
    // The second half second adds 20 * 0.5 = 10. Emission then ends at the 1 s duration, but
    // particles live for 5 s, so the system is alive without playing.
    EXPECT_EQ(fx->particleCount(), 35u);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->isAlive());
    // Five more seconds take even the youngest particles to the end of their lifetime.
    fx->Simulate(5);
    EXPECT_EQ(fx->particleCount(), 0u);
    EXPECT_FALSE(fx->isAlive());

    fx->looping = true;
    fx->Play();
    fx->Simulate(1.25f);  // into the second cycle: its burst at 0 fired
    EXPECT_EQ(fx->particleCount(), 10u + 5 + 20 + 10);
    // A plain Stop ends emission and leaves the live particles alone, so the count holds for the
    // next half second. Stop(true) removes them as well.
    fx->Stop();
    fx->Simulate(0.5f);
    EXPECT_EQ(fx->particleCount(), 45u);
    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0u);
}

TEST_F(ParticleTest, MeshSurfaceEmissionStartsOnTheSurfaceInTheObjectsPlace) {
    eng::Random::Seed(5);
    auto* go = eng::GameObject::Create("Debris");
    go->transform()->SetPosition({3, 0, 2});
    auto* fx = go->AddComponent<eng::ParticleSystem>();
    fx->shape = eng::ParticleSystem::Shape::MeshSurface;
    fx->shapeMesh = eng::Mesh::Box();
    // With no speed the particles stay where they were born, so their positions show the emission
    // points.
    fx->startSpeed = 0;
    fx->Emit(40);
    ASSERT_EQ(fx->particles().size(), 40u);
    int faces[6] = {};
    for (const auto& p : fx->particles()) {
        // Particle positions include the object's place, so it is taken off to get back to the
        // box's own space.
        Vec3 local = p.position - Vec3{3, 0, 2};
        // On the surface of a unit cube around the origin the largest absolute coordinate is 0.5;
        // inside it is smaller.
        float m = std::max({std::fabs(local.x), std::fabs(local.y), std::fabs(local.z)});
        EXPECT_NEAR(m, 0.5f, 1e-4);  // on the surface, not inside
        int axis = std::fabs(local.x) > 0.4999f ? 0 : std::fabs(local.y) > 0.4999f ? 1 : 2;
        float v = axis == 0 ? local.x : axis == 1 ? local.y : local.z;
        // Two slots per axis, negative side first: a point at local (-0.2, 0.5, 0.1) has axis 1
        // and a positive value, so it counts in slot 3.
        ++faces[axis * 2 + (v > 0)];
    }
    for (int f : faces) EXPECT_GT(f, 0);  // spread over every face
}

namespace {
// Stands in for anything that fades itself: it keeps each alpha it is given, so a test can read
// the last one.
class Fader : public eng::Component, public eng::AlphaTarget {
  public:
    std::vector<float> seen;
    void SetAlpha(float a) override { seen.push_back(a); }
};
}  // namespace

using AnimationTest = EngineTest;

TEST_F(AnimationTest, KeysInterpolateTheActiveFlagStepsAndTheEndIsAnnounced) {
    auto* root = eng::GameObject::Create("Missile");
    auto* body = eng::GameObject::Create("Body", root->transform());
    auto* flame = eng::GameObject::Create("Flame", body->transform());
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "fly";
    // An empty path means the object that holds the Animation; other paths name children from
    // there, as in Body/Flame.
    clip->SetPosition("", {{0, {0, 0, 0}}, {1, {0, 4, 0}}});
    clip->SetRotation("Body", {{0, {0, 0, 0}}, {1, {0, 90, 0}}});
    clip->SetScale("Body/Flame", {{0.5f, {1, 1, 1}}, {1, {0, 0, 0}}});
    clip->SetActive("Body/Flame", {{0, true}, {0.75f, false}});
    auto* anim = root->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    std::vector<std::string> ended;
    anim->onClipEnd.Add([&](const std::string& name) { ended.push_back(name); });
    ASSERT_TRUE(anim->Play("fly"));
    // A failed Play leaves the running clip alone; the steps below still advance "fly".
    EXPECT_FALSE(anim->Play("missing"));

    anim->Advance(0.5f);
    // Halfway between the keys at 0 and 1 s: y is 2 of 4 and the turn is 45 of 90 degrees. The
    // flame's scale is only at its first key, so it is still one.
    EXPECT_EQ(root->transform()->localPosition(), (Vec3{0, 2, 0}));
    EXPECT_NEAR(body->transform()->localEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(flame->transform()->localScale(), Vec3::One());
    EXPECT_TRUE(flame->activeSelf());
    // The clip is at 0.8 s, past the key at 0.75. A flag cannot be blended, so it switches there.
    anim->Advance(0.3f);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_TRUE(ended.empty());
    // This runs to 1.1 s, past the end. The last key's value holds instead of overshooting, and
    // the end is announced once; advancing further must not repeat it.
    anim->Advance(0.3f);
    EXPECT_EQ(root->transform()->localPosition(), (Vec3{0, 4, 0}));
    EXPECT_EQ(ended, (std::vector<std::string>{"fly"}));
    EXPECT_FALSE(anim->isPlaying());
    anim->Advance(1);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AnimationTest, AlphaGoesToAnAlphaTargetElseToOwnMaterials) {
    auto* root = eng::GameObject::Create("Root");
    auto* icon = eng::GameObject::Create("Icon", root->transform());
    auto* fader = icon->AddComponent<Fader>();
    auto* model = eng::GameObject::Create("Model", root->transform());
    auto shared = std::make_shared<eng::Material>("Lit", eng::Color(1, 0, 0, 1));
    auto* r = model->AddComponent<eng::MeshRenderer>(eng::Mesh::Box(), shared);
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "fade";
    clip->SetAlpha("Icon", {{0, 1}, {1, 0}});
    clip->SetAlpha("Model", {{0, 1}, {1, 0.5f}});
    auto* anim = root->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    // Without a name, Play starts the one clip that was added.
    anim->Play();
    anim->Advance(0.5f);
    EXPECT_FLOAT_EQ(fader->seen.back(), 0.5f);
    // Halfway from 1 to 0.5 is 0.75. The model has no AlphaTarget, so the alpha goes to its
    // renderer's material, which by now is a copy of its own.
    EXPECT_FLOAT_EQ(r->sharedMaterial()->color().a, 0.75f);
    EXPECT_FLOAT_EQ(shared->color().a, 1);  // the shared material is untouched
}

TEST_F(AnimationTest, PlayAutomaticallyStartsWithTheFrameLoop) {
    auto* go = eng::GameObject::Create("Spin");
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "spin";
    clip->loop = true;
    clip->SetPosition("", {{0, {0, 0, 0}}, {1, {1, 0, 0}}});
    auto* anim = go->AddComponent<eng::Animation>();
    // Nothing here calls Play, so the loop run below has to start the clip.
    anim->playAutomatically = true;
    anim->AddClip(clip);
    engine.RunFor(1.5, 0.25);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(go->transform()->localPosition().x, 0.5f, 1e-4);  // 1.5 s into a 1 s loop
}
