#pragma once
// The invitation page: one row per milestone, built the first time it shows
// and brought up to the friend count whenever the count is known.
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Transform;
}  // namespace eng
class UI_ShareFriendItem;

class InviteFriendShare : public eng::Component {
  public:
    const char* TypeName() const override { return "InviteFriendShare"; }
    void UpdateIfNeed(int count);
    const std::vector<UI_ShareFriendItem*>& items() const { return _uiItems; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;

  private:
    static constexpr float kRowHeight = 160;
    eng::PrefabPtr pfItem;
    eng::Transform* _itemParent = nullptr;
    std::vector<UI_ShareFriendItem*> _uiItems;
    bool _inited = false;
};
