/*
 * Loads render components from JSON and checks that the values arrive on live objects. The first
 * case registers the component types, parses a prefab, instantiates it and then reads each
 * component back, down to playing the animation clip it carried. The second gives the clip parser
 * broken input directly and expects a refusal with a reason.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/WorldText.h"

using RenderComponentsTest = EngineTest;

TEST_F(RenderComponentsTest, TemplatesCarryLabelsEffectsCamerasAndSources) {
    eng::ComponentRegistry registry;
    // The prefab names its components by type string, so the registry has to know those names
    // before Instantiate looks them up.
    eng::RegisterRenderComponents(registry);
    std::string error;
    auto prefab = eng::Prefab::Parse(R"({
      "name": "BoxProp1",
      "components": [
        {"type": "WorldText", "text": "3", "color": "#FF2020", "height": 0.5},
        {"type": "ParticleSystem", "shape": "MeshSurface", "bursts": [[0, 12], [0.2, 4]],
         "startColor": [1, 1, 1, 0.5], "looping": true},
        {"type": "Camera", "fieldOfView": 35, "main": true},
        {"type": "AudioSource", "loop": true, "volume": 0.25},
        {"type": "Animation", "clips": [{"name": "pop", "tracks": [
          {"path": "", "scale": [[0, [0, 0, 0]], [0.2, [1, 1, 1]]], "active": [[0, true]]}]}]}
      ]})",
                                     "test/BoxProp1", error);
    ASSERT_TRUE(prefab) << error;
    std::vector<std::string> problems;
    eng::GameObject* go = prefab->Instantiate(nullptr, &problems, &registry);
    ASSERT_TRUE(go);
    // The message is built only when the check fails, so front() is reached only with an entry in
    // the list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    auto* text = go->GetComponent<eng::WorldText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "3");
    EXPECT_EQ(text->color, eng::Color::FromHex(0xFF2020));
    EXPECT_FLOAT_EQ(text->height, 0.5f);

    auto* fx = go->GetComponent<eng::ParticleSystem>();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->shape, eng::ParticleSystem::Shape::MeshSurface);
    ASSERT_EQ(fx->bursts.size(), 2u);
    // The second burst was written as [0.2, 4], time first and count second.
    EXPECT_EQ(fx->bursts[1].count, 4);
    EXPECT_TRUE(fx->looping);

    auto* cam = go->GetComponent<eng::Camera>();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 35);
    // The "main" flag in the JSON is enough to make this the camera that Camera::main() returns.
    EXPECT_EQ(eng::Camera::main(), cam);
    EXPECT_FLOAT_EQ(go->GetComponent<eng::AudioSource>()->volume(), 0.25f);

    auto* anim = go->GetComponent<eng::Animation>();
    ASSERT_TRUE(anim && anim->GetClip("pop"));
    // A clip lasts until its latest key: the scale track ends at 0.2 and the active track has only
    // a key at 0.
    EXPECT_FLOAT_EQ(anim->GetClip("pop")->length(), 0.2f);
    anim->Play("pop");
    anim->Advance(0.1f);
    // 0.1 s is halfway through the 0.2 s track, so the scale is halfway from 0 to 1 on each axis.
    EXPECT_EQ(go->transform()->localScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
}

TEST(AnimationClipTest, MalformedClipsAreRefusedWithAReason) {
    std::string error;
    // A name alone is not a clip; without tracks it is refused.
    EXPECT_FALSE(eng::AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "x"})"), error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the text checked below can only come from the second attempt.
    error.clear();
    // The position key holds two numbers where three are needed.
    EXPECT_FALSE(eng::AnimationClip::FromJson(
        nlohmann::json::parse(R"({"name": "x", "tracks": [{"position": [[0, [1, 2]]]}]})"), error));
    EXPECT_NE(error.find("bad keys"), std::string::npos);
}
