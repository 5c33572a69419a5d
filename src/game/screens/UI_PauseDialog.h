#pragma once
// The pause dialog: holds the level while open, switches music, sound and
// vibration, and leads to a restart or home through the leave dialog (or
// straight home, with the energy back, before the first move).
#include "game/screens/LevelPauseHold.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Slider;
class Text;
}  // namespace eng
class SettingItem;

class UI_PauseDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PauseDialog"; }

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void OnMusic(bool state);
    void OnSound(bool state);
    void OnVibrate(bool state);
    void Btn_Close();
    void Btn_Replay();
    void Btn_Home();
    // Debug block (debug ids only).
    void Btn_NextLevel();
    void Btn_LastLevel();
    void Btn_ToLevel();
    void UpdateLevel(float value);

    // Where home leads: the leave dialog once play has begun; before the
    // first move straight home, with one energy back only when entering this
    // level took one.
    enum class HomeRoute { AskToLeave, HomeWithEnergyBack, Home };
    static HomeRoute RouteHome(bool levelStarted, bool levelPowerSpent);
    // The debug block's target level from its two sliders (1 to 3999).
    static int SliderLevel(float t1, float t2);

    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;

  private:
    SettingItem *m_Music = nullptr, *m_Sound = nullptr, *m_Vibrate = nullptr;
    eng::GameObject* m_debug = nullptr;
    eng::Slider *_sliderLevel1 = nullptr, *_sliderLevel2 = nullptr;
    eng::Text* _txtLevel = nullptr;
    LevelPauseHold _hold;
};
