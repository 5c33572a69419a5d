#pragma once
// Calls a named method when an animation clip ends: the layout way of
// raising "animation ended" on a panel. The method is looked up from the
// target (default: the animation's object) upwards, as button clicks are.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {

class Animation;
class ComponentFields;

class ClipEndCall : public Component {
  public:
    const char* TypeName() const override { return "ClipEndCall"; }
    Animation* animation = nullptr;  // default: the one on this object
    std::string clip;                // only this clip; empty: any
    std::string method;
    std::string argument;
    GameObject* target = nullptr;

    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Ended(const std::string& clipName);
    Weak<Animation> listened_;
    EventToken token_ = 0;
};

}  // namespace eng
