#pragma once
// One booster card (sandglass 3005 or flying thunder 3007) of the prepare
// dialog and of the fail screen's replay: the owned count or "+" when none,
// the countdown of a running infinite booster, and the selection. Tapping a
// card toggles it, opens the prop purchase dialog when none is owned, and
// does nothing while the infinite booster runs (it is always on).
#include <stdexcept>

#include "data/RewardPair.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng

class UI_PrepareItem : public eng::Component {
  public:
    enum class ItemState : int { Infinity = 0, Normal = 1, Zero = 2 };

    const char* TypeName() const override { return "UI_PrepareItem"; }

    void Init(RewardID rewardID);
    bool selected() const { return _selected; }
    RewardID rewardID() const { return _rewardID; }
    ItemState itemState() const { return _itemState; }
    void SetSelected();
    void Btn_Click();
    void UpdateItemState();
    void UpdateUI();
    void UpdateTimeText();
    void OnPropChanged(RewardID id);

    // The card's state for an owned count: the tutorial always shows the
    // plain count so its steps can select both cards.
    static ItemState StateFor(bool isTutorial, bool infiniteRunning, int count);

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Image* _imgSelf = nullptr;
    eng::SpritePtr _spUnSelect, _spSelected;
    eng::Text *_lbCount = nullptr, *_lbRestTime = nullptr;
    eng::GameObject *_objInfinite = nullptr, *_objFinity = nullptr, *_objGou = nullptr,
                    *_objNumInfo = nullptr;
    eng::Image* _imgIcon = nullptr;

    RewardID _rewardID = RewardID::Prop_Sandglass;
    ItemState _itemState = ItemState::Zero;
    bool _selected = false;
    bool _isTutorial = false;
    bool _inited = false;
    eng::EventToken _tickToken = 0, _propToken = 0;
};
