#pragma once
// The race board: eleven steps from the start to the finish, the player's
// head and the opponents' heads on the step of the current win count, the
// steps, racers left and time left of today's race, and the challenge
// button. Opened with a pending result (1 win, -1 loss), it plays the climb
// of the winners and the fall of the losers first and applies the result at
// the end; ten wins open the prize.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/AAItem.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class RaceHead;
struct RaceInfo;

class UI_RacingUnderWay : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RacingUnderWay"; }
    static constexpr int kAnchorCount = 11;   // start + one per win
    static constexpr float kMoveSeconds = 1;  // a climb or a fall
    static constexpr float kArcHeight = 50;   // canvas units over the straight line

    // What the top panel reads: the step shown counts a pending result.
    struct TopNumbers {
        int steps = 0;
        int racers = 0;
    };
    static TopNumbers NumbersFor(RaceInfo& info, int result);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void ShowTopPanel(bool normal);
    void OnAllAnimEnd();

    void Btn_Begin();
    void Btn_Close();
    void Btn_Help();

    AAItemPtr closeAAItem;  // set by the home pop-up chain, done on close
    bool enterAnimEnd() const { return _enterAnimEnd; }
    int result() const { return _result; }
    static void Describe(eng::ComponentFields& f);

  private:
    void PlaceBeginButton();
    void ResetHeads();
    eng::Transform* Anchor(int index) const;
    eng::Transform* LandingSpot(int anchor, int k) const;
    void PlayWinAnim();
    void PlayFailAnim();
    // The opponents that keep up climb; the last three of the list fall.
    void ClimbAndFallOpponents(int from);
    void RaceHeadAnimTo(float delay, RaceHead* head, int from, int to,
                        std::function<void()> callback);
    void RaceHeadFallTo(float delay, RaceHead* head, eng::Transform* target,
                        std::function<void()> callback);
    void MoveAlong(float delay, RaceHead* head, eng::Vec3 end, std::function<void()> callback);
    void PlayDismissAnim(RaceHead* head);
    eng::Routine TimeRoutine();
    void SetBeginVisible(bool visible);

    eng::PrefabPtr _pfDismiss;
    std::vector<eng::RectTransform*> _rtLevelArray;
    eng::Transform* _rtOpponentParent = nullptr;
    RaceHead* _playerHead = nullptr;
    eng::RectTransform* _rtBegin = nullptr;
    eng::GameObject *_objNormalTop = nullptr, *_objFailTop = nullptr;
    eng::Text *_lbSteps = nullptr, *_lbRacers = nullptr, *_lbTime = nullptr;
    std::vector<RaceHead*> _opponents;
    std::vector<std::pair<RaceHead*, eng::Vec3>> _laidOut;  // every head where the layout put it
    bool _enterAnimEnd = false, _isNormal = true;
    int _result = 0;
    int64_t _todayEndTimeMs = 0;
};
