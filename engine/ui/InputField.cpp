#include "engine/ui/InputField.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace eng {

void InputField::Awake() {
    Show();
}

void InputField::SetValue(std::string v) {
    value_ = std::move(v);
    Show();
}

void InputField::Show() {
    Text* text = gameObject()->GetComponent<Text>();
    if (!text) return;
    text->SetText(value_.empty() ? placeholder_ : value_);
    text->SetColor(value_.empty() ? placeholderColor_ : valueColor_);
}

void InputField::Describe(ComponentFields& f) {
    f.Add("placeholder", &InputField::placeholder_);
    f.Add("placeholderColor", &InputField::placeholderColor_);
    f.Add("valueColor", &InputField::valueColor_);
}

}  // namespace eng
