#pragma once
// Tappable widgets. A Selectable tints its target graphic while pressed and
// ignores input when it, or a canvas group above it, is not interactable.
// A Button raises onClick and calls the handlers its prefab bound by name
// (the nearest component from the button upwards that declares the method).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

class ComponentFields;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    const char* TypeName() const override { return "Selectable"; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return target_; }
    void SetTargetGraphic(Graphic* g) { target_ = g; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;
    void OnDisable() override;
    void Tint(bool pressed);

    bool interactable_ = true;
    Graphic* target_ = nullptr;
    Color pressedTint_{0.78f, 0.78f, 0.78f, 1};
    Color baseColor_;
    bool tinted_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    struct Binding {
        std::string method;
        std::string argument;
        std::string targetPath;  // empty: from the button upwards
        Weak<GameObject> target;
    };
    const char* TypeName() const override { return "Button"; }

    Event<> onClick;
    const std::vector<Binding>& bindings() const { return bindings_; }
    void Bind(std::string method, std::string argument = {}, GameObject* target = nullptr);
    // What a tap does (scripts and tests may call it directly).
    void Click();

    void OnPointerClick(PointerEventData& e) override;
    static void Describe(ComponentFields& f);

  private:
    std::vector<Binding> bindings_;
};

// On/off switch: a tap flips isOn. The "graphic" object shows while on, the
// optional "offGraphic" while off.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    const char* TypeName() const override { return "Toggle"; }
    bool isOn() const { return isOn_; }
    // Raises onValueChanged only when the value changes and notify is set.
    void SetIsOn(bool on, bool notify = true);
    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void Show();
    bool isOn_ = false;
    GameObject* graphic_ = nullptr;
    GameObject* offGraphic_ = nullptr;
};

}  // namespace eng
