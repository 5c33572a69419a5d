/*
 * Holds the day's RewardState, which starts at UnFinish and is readable from outside through
 * rewardState() but has no public setter. The widget pointers start out null, and Describe is
 * static, so describing the fields needs no instance.
 */
#pragma once
// The daily share page: share once a day, then claim its reward.
#include <vector>

#include "data/RewardState.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng
class SpriteWithText;
class UI_StateControl;

class DailyShare : public eng::Component {
  public:
    const char* TypeName() const override { return "DailyShare"; }
    void Btn_Share();
    void Btn_Claim();
    RewardState rewardState() const { return _rewardState; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;

  private:
    void Redraw();
    UI_StateControl* _stateControl = nullptr;
    std::vector<SpriteWithText*> _stArray;
    eng::Text* _lbCount = nullptr;
    RewardState _rewardState = RewardState::UnFinish;
    bool _inited = false;
};
