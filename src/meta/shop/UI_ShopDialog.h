#pragma once
// The shop as a dialog over other screens; over a running level it holds the
// level's countdown while open.
#include "engine/assets/Prefab.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_ShopDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ShopDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::PrefabPtr _pfShopContent, _pfIOSExamContent;
    eng::RectTransform* _rtContent = nullptr;
    eng::GameObject* _content = nullptr;
    bool _paused = false;
};
