#pragma once
// The prop purchase dialog: a pack of three of one prop for coins, the shop
// when the coins fall short; holds a running level while open.
#include "config/ConfigRecords.h"
#include "engine/core/Event.h"
#include "game/screens/LevelPauseHold.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Image;
class Text;
}  // namespace eng

class UI_PropDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PropDialog"; }

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void UpdateCoin(int coin);
    void Btn_Buy();
    void Btn_Close();
    int PropId() const { return _propInfo.propId; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Text *_lbTitle = nullptr, *_lbPropName = nullptr, *_lbPropDesc = nullptr,
              *_lbPropPrice = nullptr;
    eng::Image* _imgProp = nullptr;
    PropInfo _propInfo;
    LevelPauseHold _hold;
    eng::EventToken _coinToken = 0;
};
