/*
 * Turns pointer events into a pressed tint, button clicks and toggle flips. Pointer down tints the
 * target graphic, and pointer up or disabling restores it without asking whether the widget is
 * still interactable. A button click raises its event first, then runs its bindings in order. A
 * toggle click flips the state, updates its graphics, then raises its event. Bindings come from
 * code or prefab data, and target paths in that data are resolved through a deferred callback.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && IsInteractableInHierarchy(gameObject());
}

void Selectable::Awake() {
    if (!target_) target_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    Tint(false);
}

// tinted_ makes a repeated press do nothing; otherwise the tinted colour would be stored as the
// base and darkened again, from 0.78 to about 0.61. The base is read at press time, so a colour
// set between presses survives.
void Selectable::Tint(bool pressed) {
    if (!target_) return;
    if (pressed && !tinted_) {
        baseColor_ = target_->color();
        target_->SetColor(baseColor_ * pressedTint_);
        tinted_ = true;
    } else if (!pressed && tinted_) {
        target_->SetColor(baseColor_);
        tinted_ = false;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Tint(true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    Tint(false);
}

void Selectable::Describe(ComponentFields& f) {
    f.Add("interactable", &Selectable::interactable_);
    f.Add("targetGraphic", &Selectable::target_);
    f.Add("pressedTint", &Selectable::pressedTint_);
}

void Button::Bind(std::string method, std::string argument, GameObject* target) {
    bindings_.push_back({std::move(method), std::move(argument), {}, target});
}

void Button::Click() {
    if (!IsInteractable()) return;
    // onClick or a handler may destroy this button, so its life is checked before each binding
    // uses it.
    Weak<Button> self(this);
    onClick.Raise();
    std::vector<Binding> bindings = bindings_;  // a handler may rebind
    for (const Binding& b : bindings) {
        if (!self.IsAlive()) return;
        // A valid id marks a binding that was given a target; once that is dead the binding is
        // skipped, not sent on the upward search.
        if (b.target.Id().IsValid() && !b.target.IsAlive()) continue;  // its target is gone
        GameObject* from = b.target.IsAlive() ? b.target.Get() : gameObject();
        bool taken = b.target.IsAlive()
                         ? ComponentRegistry::Shared().Invoke(*from, b.method, b.argument)
                         : ComponentRegistry::Shared().InvokeUpwards(*from, b.method, b.argument);
        if (!taken)
            Log::Error("===>button " + gameObject()->Path() + ": nobody handles " + b.method);
    }
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Describe(ComponentFields& f) {
    Selectable::Describe(f);
    // "onClick": "Btn_Close" | {"method", "arg", "target"} | an array of these.
    f.Custom("onClick", [](Component& c, const nlohmann::json& j, PrefabContext& ctx) {
        auto& button = static_cast<Button&>(c);
        auto one = [&](const nlohmann::json& b) {
            if (b.is_string()) return button.Bind(b.get<std::string>()), true;
            if (!b.is_object() || !b.contains("method") || !b["method"].is_string()) return false;
            std::string arg;
            if (b.contains("arg"))
                arg = b["arg"].is_string() ? b["arg"].get<std::string>() : b["arg"].dump();
            button.Bind(b["method"].get<std::string>(), arg);
            if (b.contains("target") && b["target"].is_string()) {
                // An index, not a reference, since later Bind calls can reallocate bindings_
                // before the deferred lookup runs.
                size_t index = button.bindings_.size() - 1;
                Weak<Button> weak(&button);
                ctx.Defer(b["target"].get<std::string>(), [weak, index](GameObject* g) {
                    if (!g || !weak) return false;
                    weak.Get()->bindings_[index].target = g;
                    return true;
                });
            }
            return true;
        };
        if (!j.is_array()) return one(j);
        bool ok = true;
        // one(b) stands first so that && cannot skip it: after a bad entry the rest are still
        // bound.
        for (const auto& b : j) ok = one(b) && ok;
        return ok;
    });
}

void Toggle::Awake() {
    Selectable::Awake();
    Show();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored and shown before the event, so a listener reads the new state, and setting the same
    // value again from there ends at the check above.
    isOn_ = on;
    Show();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::Show() {
    if (graphic_) graphic_->SetActive(isOn_);
    if (offGraphic_) offGraphic_->SetActive(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Describe(ComponentFields& f) {
    Selectable::Describe(f);
    f.Add("isOn", &Toggle::isOn_);
    f.Add("graphic", &Toggle::graphic_);
    f.Add("offGraphic", &Toggle::offGraphic_);
}

}  // namespace eng
