#pragma once
// A one-line text entry shown through the Text component on the same object.
// The value is what the player typed; while it is empty the Text shows the
// placeholder instead. A tap on the text takes the keyboard's focus
// (TextInput), and a caret follows the value while it has it. The script
// player can also set the value at once with its "type" step.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class ComponentFields;
class Text;

class InputField : public Component, public IPointerClickHandler {
  public:
    const char* TypeName() const override { return "InputField"; }
    const std::string& value() const { return value_; }
    void SetValue(std::string v);
    bool isFocused() const;

    // Appends typed text: control characters are dropped, and the value
    // stops at `characterLimit` characters (code points).
    void Type(std::string_view utf8);
    // Removes the last character (a whole UTF-8 sequence).
    void EraseLast();
    // TextInput tells the field it gained or lost the focus.
    void FocusChanged() { Show(); }

    void OnPointerClick(PointerEventData& e) override;
    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Show();

    std::string value_, placeholder_;
    int characterLimit_ = 64;
    Color placeholderColor_{0.6f, 0.6f, 0.6f, 1}, valueColor_{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace eng
