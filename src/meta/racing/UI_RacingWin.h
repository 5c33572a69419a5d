#pragma once
// The prize of a finished race: 10000 coins shared among the racers left,
// the heads of those who share it and the player's. The prize is paid the
// first time the panel shows for a race; showing it again only shows it.
#include <vector>

#include "engine/assets/Prefab.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
class Transform;
}  // namespace eng
class RaceHead;

class UI_RacingWin : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RacingWin"; }
    static constexpr int kColumns = 5;
    static constexpr float kCell = 104;  // canvas units between heads

    // Pays the race's prize unless this race has been paid already (it is
    // finished then); the coins of the share either way.
    static int PayPrizeOnce();

    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    int restPersonCount() const { return _restPersonCount; }
    static void Describe(eng::ComponentFields& f);

  private:
    void ShowHeads(int others);

    eng::PrefabPtr _pfHead;
    eng::Transform* _rtHeadParent = nullptr;
    eng::Text *_lbCoin = nullptr, *_lbDesc = nullptr;
    RaceHead* _playerHead = nullptr;
    std::vector<eng::GameObject*> _heads;  // the copies of this show
    int _restPersonCount = 0;
};
