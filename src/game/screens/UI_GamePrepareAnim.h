#pragma once
// The boosters arriving at the start of a level: the streak's parachute
// drops in with its streak label, the chosen sandglass and thunder fly up to
// their places, all shrink away in a puff ("+N" seconds pop up where
// sandglasses were), and the end callback gets the icons' last canvas
// positions, where the seconds and thunders set off from.
#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Math.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
}  // namespace eng

struct UI_GamePrepareAnimData : PanelData<> {
    int WinningStreak = 0;  // capped at 5
    int SandglassWSCount = 0, FlyingThunderWSCount = 0;
    int SandglassCount = 0, FlyingThunderCount = 0;
    std::function<void(eng::Vec3, eng::Vec3, eng::Vec3)> OnAnimeEnd;
};

class UI_GamePrepareAnim : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_GamePrepareAnim"; }
    void OnShow(PanelDataPtr panelData) override;
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Routine Play(std::shared_ptr<UI_GamePrepareAnimData> data);
    void Puff(eng::RectTransform* at);
    static void PopSeconds(eng::Vec3 at, int seconds);

    eng::RectTransform *m_Parachute = nullptr, *m_Hourglass = nullptr, *m_FlyingThunder = nullptr;
    eng::RectTransform *m_ParachutePoint = nullptr, *m_MidMpoint = nullptr,
                       *m_MindStartPoint = nullptr;
    eng::RectTransform *m_LeftPoint = nullptr, *m_LeftStartPoint = nullptr,
                       *m_LeftCenterPoint = nullptr;
    eng::RectTransform *m_RightPoint = nullptr, *m_RightStartPoint = nullptr,
                       *m_RightCenterPoint = nullptr;
    eng::PrefabPtr m_SmokeObj;
    std::vector<eng::GameObject*> m_LS;
};
