#pragma once
// The saving pot: the coins in it, the bar towards the last stage with its
// indicator, the four stages with ticks for those opened, the time left and
// one button whose face follows the state (collect more, open the next
// stage through the purchase road, or all done).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "ui/PQDC.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class UI_StateControl;

class UI_SavingPot : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_SavingPot"; }
    enum class BtnState {
        GotoCollect = 0,
        BuyStage_1,
        BuyStage_2,
        BuyStage_3,
        BuyStage_4,
        AllFinish
    };
    static constexpr const char* kStrColor = "FF02A3";

    // What the pot shows for a bought count and the coins in it.
    struct Face {
        BtnState state = BtnState::GotoCollect;
        int buyCount = 0;       // clamped to 0..4 (out of range is logged)
        float fill = 0;         // coins over the last stage, 0..1
        bool indicator = true;  // hidden once all four are open
        std::string description;
    };
    static Face CalculateFace(int buyCount, int coinInPot);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void UpdateUI();
    BtnState btnState() const { return _btnState; }

    void Btn_Close();
    void Btn_Goto();
    void Btn_Buy1() { Buy(1); }
    void Btn_Buy2() { Buy(2); }
    void Btn_Buy3() { Buy(3); }
    void Btn_Buy4() { Buy(4); }
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Buy(int stage);
    void CalculateState(int buyCount, int coinInPot);

    eng::Text *_lbCoin = nullptr, *_lbDesc = nullptr, *_lbTime = nullptr;
    std::vector<eng::Text*> _lbStages;
    eng::Image* _imgFill = nullptr;
    UI_StateControl* _stateCtrl = nullptr;
    eng::RectTransform *_rtBegin = nullptr, *_rtEnd = nullptr, *_rtIndicator = nullptr;
    std::vector<eng::GameObject*> _objTicks, _objEffects;  // one per stage
    BtnState _btnState = BtnState::GotoCollect;
    eng::EventToken _potToken = 0;
    static inline PQDC _pqdc = PQDC::Default();
};
