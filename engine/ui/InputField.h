#pragma once
// A one-line text entry shown through the Text component on the same object.
// The value is what the player typed; while it is empty the Text shows the
// placeholder instead. The script player types with its "type" step; there is
// no on-screen keyboard yet.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class ComponentFields;
class Text;

class InputField : public Component {
  public:
    const char* TypeName() const override { return "InputField"; }
    const std::string& value() const { return value_; }
    void SetValue(std::string v);

    static void Describe(ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void Show();

    std::string value_, placeholder_;
    Color placeholderColor_{0.6f, 0.6f, 0.6f, 1}, valueColor_{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace eng
