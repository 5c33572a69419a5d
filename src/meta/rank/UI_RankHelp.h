#pragma once
// The weekly rewards by place: one row per bucket, filled from the bucket
// table with copies of the reward item template.
#include <vector>

#include "data/RewardPair.h"
#include "engine/assets/Prefab.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_RankHelp : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RankHelp"; }
    static constexpr float kItemSpacing = 72;

    // The weekly reward buckets, by RankRules::GetBoxIndex.
    static const std::vector<std::vector<RewardPair>>& sRewardPairs();

    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<eng::RectTransform*> _tRowArray;
    eng::PrefabPtr _pfItem;
    bool _filled = false;
};
