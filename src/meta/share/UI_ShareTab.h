#pragma once
// The share dialog's two tabs: one highlight shown, the choice announced.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng

class UI_ShareTab : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_ShareTab"; }
    void SetIndex(int index);
    void Btn_ToTab0();
    void Btn_ToTab1();
    int curIndex() const { return _curIndex; }
    eng::Event<int> OnTabSelected;
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<eng::GameObject*> _objTabArray;
    int _curIndex = 0;
};
