#pragma once
// The leave dialog: confirms a restart (mode 0) or the way home (mode 1) and
// warns of the booster and race streaks that leaving ends.
#include "game/screens/LevelPauseHold.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
}  // namespace eng

class UI_ExitDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ExitDialog"; }
    static constexpr int kReplay = 0;
    static constexpr int kHome = 1;

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Close();
    void Btn_Execute();

    enum class Route { Home, PrepareDialog, EnterGame };
    static Route RouteFor(int mode, bool prepareOpen);
    // The streak a warning shows: the booster streak is capped at 5.
    static int ShownPrepareStreak(int winningStreak) {
        return winningStreak < 5 ? winningStreak : 5;
    }

    static void Describe(eng::ComponentFields& f);

  private:
    // The restart or the way home has really begun: the streaks end, once.
    void Leave();

    eng::Text *_lbTitle = nullptr, *_lbBtnText = nullptr;
    eng::GameObject *_objPrepareWinningStreak = nullptr, *_objRacingWinningStreak = nullptr;
    eng::Text *_lbPrepare = nullptr, *_lbRacing = nullptr;
    int _intValue = kReplay;
    bool _armed = false;  // a restart waits for the prepare dialog or the energy check
    bool _left = false;
    LevelPauseHold _hold;
};
