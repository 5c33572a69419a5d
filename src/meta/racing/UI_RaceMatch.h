#pragma once
// Matching the player with the day's field: the player's head pops in, the
// count runs to "100/100" while the opponents' heads appear one by one, and
// then a tap goes on to the race board, joining the race.
#include <vector>

#include "engine/core/Routine.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
class Transform;
}  // namespace eng
class RaceHead;

class UI_RaceMatch : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RaceMatch"; }
    static constexpr int kRacers = 100;

    void OnShow(PanelDataPtr panelData) override;
    // The end of the layout's opening clip.
    void OnAnimEnd();
    void Btn_Continue();
    bool allAnimEnd() const { return _allAnimEnd; }
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Routine Reveal();

    eng::Text* _lbCount = nullptr;
    RaceHead* _playerHead = nullptr;
    eng::Transform* _rtOpponentParent = nullptr;
    eng::GameObject* _objContinue = nullptr;
    std::vector<RaceHead*> _opponents;
    bool _allAnimEnd = false;
};
