#pragma once
// The race's plain dialogs: the invitation to join, the cool-down after a
// lost level, the notice of a race already finished today and the help page.
#include <cstdint>
#include <string>

#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
}  // namespace eng

class UI_RacingReset : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RacingReset"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Join();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);
};

// Counts down the 30 minutes after the lost level and closes itself when
// they have passed.
class UI_RacingCD : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RacingCD"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    void Tick(int64_t endMs);
    eng::Text* _lbTime = nullptr;
};

class UI_RacingFinish : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RacingFinish"; }
    // "总计{0}人通关,你分得{1}金币." for the racers left at the end (10 when unknown).
    static std::string Description(int lastPassedPersonCount);
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbDesc = nullptr;
};

// Closes only once its opening clip has ended.
class UI_RaceHelp : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RaceHelp"; }
    void OnShow(PanelDataPtr panelData) override;
    void On_AnimEnd();
    void Btn_Close();
    bool animEnd() const { return _animEnd; }
    static void Describe(eng::ComponentFields& f);

  private:
    eng::GameObject* _objContinue = nullptr;
    bool _animEnd = false;
};

// Plays the panel's own opening clip (its end event calls the panel back).
void PlayOpeningClip(UIPanel* panel);
