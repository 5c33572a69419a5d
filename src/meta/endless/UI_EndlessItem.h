#pragma once
// One card of the endless treasure: its rewards in one row (up to three) or
// two, and a button that claims a free step, buys a paid one, or says why
// the step cannot be had yet; a tick once claimed.
#include <vector>

#include "config/ConfigRecords.h"
#include "core/AAItem.h"
#include "data/RewardState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class SpriteWithText;
class UI_EndlessTreasure;

class UI_EndlessItem : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_EndlessItem"; }

    void Init(UI_EndlessTreasure* panel, const EndlessItemData& data);
    // The state, then the view.
    void Refresh();
    void Btn_Click();
    // Grants a free step (unless its goods came with a purchase), raises the
    // red point and plays the panel's animation.
    void GiveReward();
    // The goods dialog of this card's purchase closed: only the animation.
    void OnPlayClaimAnim();

    // The claim animation that moves the card out, done as the move starts.
    AAItemPtr PlayAnim1AAItem();
    // The claim animation on the spot, done once the reward icons start.
    AAItemPtr PlayAnimLocalAAItem();

    const EndlessItemData& data() const { return _endlessItemData; }
    RewardState rewardState() const { return _rewardState; }
    eng::RectTransform* rt() const { return _rt; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void UpdateRewardState();
    void UpdateUI();
    void FillRewards();
    // Button, tick, particles and reward icons; then the waitable item.
    void PlayClaimSteps();
    void Unsubscribe();

    EndlessItemData _endlessItemData;
    UI_EndlessTreasure* _uiEndless = nullptr;
    RewardState _rewardState = RewardState::UnFinish;
    bool _ignoreReward = false;
    std::vector<SpriteWithText*> _rewardItemList;
    eng::RectTransform* _rt = nullptr;
    eng::Text* _lbBtn = nullptr;
    eng::GameObject *_objLayout1 = nullptr, *_objLayout2 = nullptr;
    eng::RectTransform *_rtBtn = nullptr, *_rtTick = nullptr, *_rtFx = nullptr, *_rtFlash = nullptr;
    eng::EventToken _sendGoodToken = 0;
};
