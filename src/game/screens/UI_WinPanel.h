#pragma once
// The win screen: grants the base coins with the coin flight, then goes on
// to the next level or returns home with one energy back.
#include <functional>

#include "core/From.h"
#include "engine/core/Math.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

class UI_WinPanel : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_WinPanel"; }
    static constexpr int kBaseCoin = 40;
    static constexpr float kFlyBlockTime = 2.0f;

    void OnShow(PanelDataPtr panelData) override;
    bool OpensWithAime() const override { return true; }
    void Btn_Claim();
    void Btn_Close();
    void GiveReward(int times, std::function<void()> callback);
    void PlayGetCoinAnim(eng::Vec3 ui_wpos);
    void NextLevel();
    void ToHome(bool badge);
    void PrepareHome();

    // Where a claim leads, from the level saved after the win: home above
    // level 5 (with the origin Badge for the win that opens the badge pass).
    static bool ClaimGoesHome(int savedLevel) { return savedLevel > 5; }
    static bool OpensBadge(int savedLevel) { return savedLevel == 35; }
    static From HomeOrigin(bool badge) { return badge ? From::Badge : From::GameWin; }

    static void Describe(eng::ComponentFields& f);

  private:
    void ShowCoin();

    eng::Text* _lbCoin = nullptr;
    eng::RectTransform* _rtCoin = nullptr;
    eng::GameObject* _objNoVideo = nullptr;
    eng::GameObject* _objHasVideo = nullptr;
    bool _toHome = false;
    bool _toBadge = false;
    bool _claimed = false;
};
