/*
 * Edits a UTF-8 string a whole character at a time and mirrors it into the Text on the same
 * object. The edits change value_ first and then call Show, which builds the displayed string
 * afresh, so neither the caret nor the placeholder gets into the value. Focus is held by
 * TextInput: a click asks for it there, and isFocused compares against it.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace eng {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}
}  // namespace

void InputField::Awake() {
    // The field's own text is where a tap gives it the keyboard.
    if (Text* text = gameObject()->GetComponent<Text>()) text->SetRaycastTarget(true);
    Show();
}

// Blurs only when this field holds the focus; otherwise disabling one field would take the
// keyboard from another.
void InputField::OnDisable() {
    if (isFocused()) TextInput::Blur();
}

bool InputField::isFocused() const {
    return TextInput::focused() == this;
}

void InputField::SetValue(std::string v) {
    value_ = std::move(v);
    Show();
}

void InputField::Type(std::string_view utf8) {
    // Negative when SetValue stored a longer value, as it does not apply the limit; the loop then
    // adds nothing.
    int room = characterLimit_ - CodePoints(value_);
    for (size_t i = 0; i < utf8.size() && room > 0;) {
        size_t end = i + 1;
        while (end < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[end]))) ++end;
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // A dropped character uses up no room.
        if (lead >= 0x20 && lead != 0x7F && !IsContinuation(lead)) {
            value_.append(utf8.substr(i, end - i));
            --room;
        }
        i = end;
    }
    Show();
}

void InputField::EraseLast() {
    // Passes the continuation bytes, then cuts the lead byte too: for "aé" (3 bytes) end goes from
    // 3 to 2 and 1 byte stays.
    size_t end = value_.size();
    while (end > 0 && IsContinuation(static_cast<unsigned char>(value_[end - 1]))) --end;
    value_.resize(end > 0 ? end - 1 : 0);
    Show();
}

void InputField::OnPointerClick(PointerEventData&) {
    TextInput::Focus(this);
}

void InputField::Show() {
    Text* text = gameObject()->GetComponent<Text>();
    if (!text) return;
    const bool focused = isFocused();
    const bool empty = value_.empty() && !focused;
    text->SetText(empty ? placeholder_ : focused ? value_ + "|" : value_);
    text->SetColor(empty ? placeholderColor_ : valueColor_);
}

void InputField::Describe(ComponentFields& f) {
    f.Add("placeholder", &InputField::placeholder_);
    f.Add("characterLimit", &InputField::characterLimit_);
    f.Add("placeholderColor", &InputField::placeholderColor_);
    f.Add("valueColor", &InputField::valueColor_);
}

}  // namespace eng
