#pragma once
// An on/off toggle: one of two faces, and valueChanged when the state
// really changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng

class MyUIToggle : public eng::Component {
  public:
    const char* TypeName() const override { return "MyUIToggle"; }

    // Nothing when the state is already s; otherwise the face and valueChanged(s).
    void SetState(bool state);
    bool isOn() const { return _curState; }
    // Click sound, then the opposite state.
    void Btn_Click();

    eng::Event<bool> valueChanged;

    static void Describe(eng::ComponentFields& f);

  protected:
    // A fresh toggle asks for off, which keeps the template's faces as laid out.
    void Awake() override { SetState(false); }
    void OnDestroy() override { valueChanged.Clear(); }

  private:
    eng::GameObject* _objOn = nullptr;
    eng::GameObject* _objOff = nullptr;
    bool _curState = false;
};
