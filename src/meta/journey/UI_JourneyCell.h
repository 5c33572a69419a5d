#pragma once
// A reward milestone of the journey map: its level, its rewards (ticked once
// claimed, glowing while claimable), the red point and the claim.
#include <vector>

#include "data/RewardState.h"
#include "engine/assets/Sprite.h"
#include "meta/journey/JourneyItemData.h"
#include "ui/BaseCell.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class SpriteWithText;

class UI_JourneyCell : public BaseCell<JourneyItemData> {
  public:
    const char* TypeName() const override { return "UI_JourneyCell"; }

    void UpdateContent(JourneyItemData& data) override;
    void Btn_Click();
    RewardState rewardState() const { return _rewardState; }

    // Claimable once the player is past the target, claimed once marked.
    static RewardState StateFor(int target, int level, bool claimed);
    // The marker row's own fill: half-way at the target, a span's length
    // either side empties or fills it. Two milestones on one level (span 0)
    // fill at once past the target.
    static float ProgressFor(int level, int target, int span);
    // Marks the milestone claimed, grants its rewards with their flights and
    // saves, all at once; false (nothing granted) unless it is claimable by
    // the saved marks. A reward without a rule is logged; the mark stays, so
    // the rest are never granted twice.
    static bool Claim(int target, const std::vector<RewardPair>& rewards);

    static void Describe(eng::ComponentFields& f);

  private:
    void UpdateUI();

    eng::SpritePtr _spUnFinish, _spFinished;
    eng::Image* _imgContent = nullptr;
    eng::Text* _lbLevel = nullptr;
    std::vector<SpriteWithText*> _stArray;
    eng::Image* _imgFgProgress = nullptr;
    eng::RectTransform* _rtMeTag = nullptr;
    eng::GameObject* _objRedPoint = nullptr;
    RewardState _rewardState = RewardState::UnFinish;
};
