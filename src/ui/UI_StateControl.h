#pragma once
// A switch that shows one child of several: Init maps logical states to
// child numbers, SetIndex shows the child of a state and hides the others.
//
//   stateControl->Init({1, 0, 2});  // state 0 shows child 1, state 1 child 0
//   stateControl->SetIndex(static_cast<int>(RewardState::Claimed));
#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng

class UI_StateControl : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_StateControl"; }

    // State logicIndexs[i] shows child i; every child is registered by its
    // number. A second Init adds to the maps.
    void Init(const std::vector<int>& logicIndexs);
    // Throws std::out_of_range for a state Init did not map.
    void SetIndex(int logIndex);
    void HideAll();
    int logicIndex() const { return _logicIndex; }

    static void Describe(eng::ComponentFields& f);

  private:
    std::map<int, eng::GameObject*> _dict;  // child number -> child
    std::map<int, int> _map;                // state -> child number
    int _logicIndex = 0;
};
