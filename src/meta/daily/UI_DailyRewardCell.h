#pragma once
// One step of the daily reward: its rewards, and the face of its state
// (locked, claimable for free or by video, claimed).
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
}  // namespace eng
class UI_DailyReward;
class UI_StateControl;

class UI_DailyRewardCell : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_DailyRewardCell"; }

    void Init(UI_DailyReward* panel, int index, const std::vector<RewardPair>& rewardPairs);
    void OnRefresh();
    void UpdateRewardState();
    // Claims this step when it is still the next one; true when granted.
    bool ClaimReward(bool spendCard = false);

    void Btn_FreeClaim();
    void Btn_Video();
    void Btn_CannotClaim();

    RewardState rewardState() const { return _rewardState; }
    int index() const { return _index; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnDisable() override;

  private:
    void PlayVideo();
    void Listen();

    int _index = 0;
    std::vector<RewardPair> _rewardPairs;
    RewardState _rewardState = RewardState::UnFinish;
    UI_DailyReward* _uiDailyReward = nullptr;
    UI_StateControl* _stateCtrl = nullptr;
    eng::GameObject *_objFreeBtn = nullptr, *_objVideoBtn = nullptr;
    eng::RectTransform* _rtRewardParent = nullptr;
    eng::Image* _imgBg = nullptr;
    eng::SpritePtr _spCur, _spDefault;
    std::vector<eng::GameObject*> _rewardIcons;
    eng::EventToken _refreshToken = 0;
    bool _stateInited = false;
};
