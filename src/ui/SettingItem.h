#pragma once
// An on/off row of the settings: a title and one of two faces. The owner
// sets OnStateChanged and plays the click sound.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
}  // namespace eng

class SettingItem : public eng::Component {
  public:
    const char* TypeName() const override { return "SettingItem"; }

    void Init(const std::string& title, bool state);
    // Flips the state, redraws, then tells the owner.
    void Btn_Click();
    bool state() const { return m_state; }

    std::function<void(bool)> OnStateChanged;

    static void Describe(eng::ComponentFields& f);

  private:
    void Redraw();

    eng::Text* m_lbTitle = nullptr;
    eng::GameObject* m_ObjOpened = nullptr;
    eng::GameObject* m_ObjClosed = nullptr;
    bool m_state = false;
};
