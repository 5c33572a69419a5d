#pragma once
// The fail screen: ends the win streak and offers a replay, with the two
// pre-level boosters to pick once boosters are unlocked.
#include <map>

#include "data/RewardPair.h"
#include "engine/assets/Prefab.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
}  // namespace eng
class UI_PrepareItem;

class UI_FailPanel : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_FailPanel"; }

    void OnShow(PanelDataPtr panelData) override;
    bool OpensWithAime() const override { return true; }
    void Btn_Close();
    void Btn_Replay();
    void Btn_Replay_Prepare();

    static void Describe(eng::ComponentFields& f);

    UI_PrepareItem* Item(RewardID id) const;

  private:
    eng::GameObject* _objPrepare = nullptr;
    eng::GameObject* _objNoPrepare = nullptr;
    eng::PrefabPtr _pfItem;  // the prepare dialog's booster card
    eng::RectTransform* _rtContainer = nullptr;
    float _itemSpacing = 180;
    std::map<RewardID, UI_PrepareItem*> _dict;
};
