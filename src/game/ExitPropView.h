#pragma once
// The look of a door kind ("ExitProp{n}"): a template whose named parts a view
// component poses from the kind's state. This base serves the simple kinds:
// shown while its kind says so (a shutter while shut, a chain while locked,
// ice while iced), with the count the kind waits for on its "count" label.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/model/IExitProp.h"

class DravelinGameExit;
namespace eng {
class ComponentFields;
class MeshRenderer;
class Transform;
class WorldText;
}  // namespace eng

class ExitPropView : public eng::Component {
  public:
    const char* TypeName() const override { return "ExitPropView"; }
    static void Describe(eng::ComponentFields& f);
    bool stretch = false;  // scaled to the door's width, else stood at its middle

    // Puts the look on its door; called once, after the kind's Init.
    virtual void Setup(DravelinGameExit& door, IExitProp& prop);
    // Shows the kind's state (the door calls it on every change).
    virtual void Refresh();
    // A moving kind arrived on `to` (or stayed where it was).
    virtual void OnMoved(DravelinGameExit& /*to*/) {}
    // The colour the door's own edge shows while this kind is on it.
    virtual GameColor DoorColor(GameColor config) const { return config; }
    IExitProp* Prop() const { return prop_; }

  protected:
    // A named part of the template (a direct or deeper child), or null.
    eng::Transform* Part(const std::string& name) const;
    eng::MeshRenderer* PartRenderer(const std::string& name) const;
    DravelinGameExit* door_ = nullptr;
    IExitProp* prop_ = nullptr;
    eng::WorldText* label_ = nullptr;  // the count the kind waits for, when its look has one
};
