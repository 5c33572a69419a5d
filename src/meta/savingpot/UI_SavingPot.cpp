/*
 * Draws the saving pot from two numbers, the bought count and the coins inside. CalculateFace is a
 * pure mapping from them to a Face, and CalculateState applies that Face to the widgets, so the
 * rules can be followed without any UI. UpdateUI reads both numbers from SavingPotMgr and runs on
 * show and on each change event while the panel is enabled. The numeric values of BtnState tie the
 * parts together: they select the button face, the stage effect and, through Buy, line up with the
 * product order.
 */
#include "meta/savingpot/UI_SavingPot.h"

#include <algorithm>

#include "assets/SoundMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/MyUtils.h"
#include "core/PurchaseMgr.h"
#include "data/SavingPotMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_StateControl.h"

UI_SavingPot::Face UI_SavingPot::CalculateFace(int buyCount, int coinInPot) {
    constexpr int kStages = SavingPotMgr::kStageCount;
    Face face;
    // An out-of-range count is logged and pulled back to the nearest end, since it is used below
    // as an array index.
    if (buyCount < 0) {
        MyLog::Error("===>error: buyCount < 0. 已修正!");
        buyCount = 0;
    } else if (buyCount > kStages) {
        MyLog::Error("===>error: buyCount > 4. 已修正!");
        buyCount = kStages;
    }
    face.buyCount = buyCount;
    // The cast keeps the fraction: 50 coins of 200 give 0.25, where an integer division would give
    // 0. The clamp holds the bar at full when the pot has more than the last stage needs.
    face.fill = std::clamp(static_cast<float>(coinInPot) / SavingPotMgr::kStageArr[kStages - 1],
                           0.0f, 1.0f);
    // With all stages bought there is no next target, so this must return before
    // kStageArr[buyCount] reads past the last stage.
    if (buyCount == kStages) {
        face.state = BtnState::AllFinish;
        face.indicator = false;
        face.description = "恭喜,您已完成整个活动.";
        return face;
    }
    const int target = SavingPotMgr::kStageArr[buyCount];
    // Reaching the target exactly is enough: only fewer coins than the target send the player
    // collecting.
    if (coinInPot < target) {
        face.state = BtnState::GotoCollect;
        face.description =
            eng::StrFormat("达到<color=#{0}>{1}金币</color>后可打开存钱罐!", kStrColor, target);
    } else {
        // Depends on the BuyStage values following GotoCollect in order: 0 bought gives 1,
        // BuyStage_1, and 3 bought gives 4, BuyStage_4.
        face.state = static_cast<BtnState>(buyCount + 1);
        face.description = eng::StrFormat("现在打开存钱罐可直接获得<color=#{0}>{1}金币</color>!",
                                          kStrColor, target);
    }
    return face;
}

void UI_SavingPot::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    for (size_t i = 0; i < _lbStages.size() && i < SavingPotMgr::kStageCount; ++i)
        if (_lbStages[i]) _lbStages[i]->SetText(std::to_string(SavingPotMgr::kStageArr[i]));
    // One entry per BtnState value, 0 to 5. It has to come before UpdateUI, which ends in SetIndex
    // with such a value.
    if (_stateCtrl) _stateCtrl->Init({0, 1, 2, 3, 4, 5});
    UpdateUI();
    ShowAime(nullptr, 0);
}

// The callback captures this, so the subscription lasts only while the panel is enabled; the
// stored token is what OnDisable needs to remove it.
void UI_SavingPot::OnEnable() {
    if (SavingPotMgr* pot = SavingPotMgr::Instance())
        _potToken = pot->OnSavingPotChangedEvent.Add([this] { UpdateUI(); });
}

void UI_SavingPot::OnDisable() {
    if (SavingPotMgr* pot = SavingPotMgr::Instance())
        pot->OnSavingPotChangedEvent.Remove(_potToken);
    _potToken = 0;
}

void UI_SavingPot::UpdateUI() {
    SavingPotMgr* pot = SavingPotMgr::Instance();
    if (!pot) return;
    const int coin = pot->GetCoinInPot();
    if (_lbCoin) _lbCoin->SetText(std::to_string(coin));
    // The remaining time is a snapshot taken on each run.
    if (_lbTime)
        _lbTime->SetText(MyTimeUtils::FormatSeconds_ForActivity(pot->GetActivityRestTimeSeconds()));
    CalculateState(pot->savingPotInfo().buyCount, coin);
}

void UI_SavingPot::CalculateState(int buyCount, int coinInPot) {
    const Face face = CalculateFace(buyCount, coinInPot);
    // All effects go off first, so at most the one for the current stage is lit at the end.
    for (eng::GameObject* effect : _objEffects) MyUtils::SetActive(effect, false);
    // Ticks cover the stages already bought: a count of 2 shows ticks 0 and 1 and hides the rest.
    for (size_t i = 0; i < _objTicks.size(); ++i)
        MyUtils::SetActive(_objTicks[i], static_cast<int>(i) < face.buyCount);
    if (_imgFill) _imgFill->SetFillAmount(face.fill);
    if (_rtIndicator) {
        _rtIndicator->gameObject()->SetActive(face.indicator);
        if (_rtBegin && _rtEnd) {
            const float x0 = _rtBegin->anchoredPosition().x, x1 = _rtEnd->anchoredPosition().x;
            // Linear between the two markers with y unchanged: from -200 to 200, a fill of 0.25
            // puts the indicator at -100.
            _rtIndicator->SetAnchoredPosition(
                {x0 + face.fill * (x1 - x0), _rtIndicator->anchoredPosition().y});
        }
    }
    const int stage = static_cast<int>(face.state);
    // Effects count from 0 and buy states from 1, so BuyStage_3 lights effect 2. GotoCollect and
    // AllFinish have no effect of their own.
    if (face.state != BtnState::GotoCollect && face.state != BtnState::AllFinish &&
        static_cast<size_t>(stage - 1) < _objEffects.size())
        MyUtils::SetActive(_objEffects[static_cast<size_t>(stage - 1)], true);
    if (_lbDesc) _lbDesc->SetText(face.description);
    _btnState = face.state;
    if (_stateCtrl) _stateCtrl->SetIndex(stage);
}

void UI_SavingPot::Buy(int stage) {
    // The guard is shared by the four stage buttons, so a quick press on a second one is dropped
    // too.
    if (_pqdc.PreventQuickTwiceClick(1.0f)) return;
    SoundMgr::Click();
    // The stage products must have consecutive ids in stage order: stage 3 buys kFirstStageProduct
    // + 2.
    if (PurchaseMgr* purchase = PurchaseMgr::Instance())
        purchase->Buy(SavingPotMgr::kFirstStageProduct + stage - 1);
}

void UI_SavingPot::OnClose() {
    UIPanel::OnClose();
    // The pot may have changed while the panel was open, so the home page checks its red point
    // again on closing.
    if (HomePage* page = UI_HomePanel::LiveHomePage()) page->CheckSavingPotRedPoint();
}

void UI_SavingPot::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_SavingPot::Btn_Goto() {
    // The page is looked up before closing, and play starts only after Close has been called.
    HomePage* page = UI_HomePanel::LiveHomePage();
    Close();
    if (page) page->Btn_Play();
}

void UI_SavingPot::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbCoin", &UI_SavingPot::_lbCoin);
    f.Add("_lbDesc", &UI_SavingPot::_lbDesc);
    f.Add("_lbTime", &UI_SavingPot::_lbTime);
    f.Add("_lbStages", &UI_SavingPot::_lbStages);
    f.Add("_imgFill", &UI_SavingPot::_imgFill);
    f.Add("_stateCtrl", &UI_SavingPot::_stateCtrl);
    f.Add("_rtBegin", &UI_SavingPot::_rtBegin);
    f.Add("_rtEnd", &UI_SavingPot::_rtEnd);
    f.Add("_rtIndicator", &UI_SavingPot::_rtIndicator);
    f.Add("_objTicks", &UI_SavingPot::_objTicks);
    f.Add("_objEffects", &UI_SavingPot::_objEffects);
    f.Method("Btn_Close", &UI_SavingPot::Btn_Close);
    f.Method("Btn_Goto", &UI_SavingPot::Btn_Goto);
    f.Method("Btn_Buy1", &UI_SavingPot::Btn_Buy1);
    f.Method("Btn_Buy2", &UI_SavingPot::Btn_Buy2);
    f.Method("Btn_Buy3", &UI_SavingPot::Btn_Buy3);
    f.Method("Btn_Buy4", &UI_SavingPot::Btn_Buy4);
}
