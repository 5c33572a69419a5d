#pragma once
// Plays animation clips on its object in game time. When a clip that does
// not loop reaches its end, onClipEnd is raised with the clip's name.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationClip.h"

namespace eng {

class ComponentFields;

class Animation : public Component {
  public:
    const char* TypeName() const override { return "Animation"; }
    static void Describe(ComponentFields& f);

    bool playAutomatically = false;  // plays the first clip when started

    void AddClip(AnimationClipPtr clip);
    AnimationClipPtr GetClip(const std::string& name) const;
    const std::vector<AnimationClipPtr>& clips() const { return clips_; }

    // From the clip's start; the first clip when no name is given. False
    // for an unknown name.
    bool Play(const std::string& name = "");
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    float time() const { return time_; }

    Event<const std::string&> onClipEnd;

    // Advances the clip by dt (Update does this with the game's time).
    void Advance(float dt);

  protected:
    void Start() override;
    void Update() override;

  private:
    std::vector<AnimationClipPtr> clips_;
    AnimationClipPtr playing_;
    float time_ = 0;
};

}  // namespace eng
