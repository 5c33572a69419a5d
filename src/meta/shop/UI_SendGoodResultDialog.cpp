/*
 * Lays out a list of granted rewards and starts their follow-ups on closing. OnShow keeps the
 * panel data in _realData, fills the slots and centres them by row; OnClose reads the flags of the
 * same data to choose what to run. Without data the dialog shows no rewards and OnClose does
 * nothing.
 */
#include "meta/shop/UI_SendGoodResultDialog.h"

#include <algorithm>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "data/EndlessMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/weekcard/PanelData_WCDaily.h"
#include "meta/weekcard/UI_WeekCard.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_SendGoodResultDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBuySuccess();
    _realData = DataAs<PanelData_SendGoods>();
    // An empty list stands in when there is no data of the expected type, so the layout code below
    // needs no separate case.
    const std::vector<RewardPair> none;
    const auto& rewards = _realData ? _realData->rewardList : none;
    if (_lbTitle && _realData) _lbTitle->SetText(_realData->title);
    const int n = static_cast<int>(rewards.size());
    if (_objRow0) _objRow0->SetActive(true);
    if (_objRow1) _objRow1->SetActive(n >= kSecondRowFrom);
    SpriteWithText::Fill(_stArray, rewards);
    // The used slots of each row sit centred.
    const size_t perRow = (_stArray.size() + 1) / 2;
    for (size_t i = 0; i < _stArray.size(); ++i) {
        if (!_stArray[i]) continue;
        const size_t row = i / perRow, first = row * perRow;
        // The size check keeps the unsigned subtraction from wrapping when a row has no rewards.
        // With 8 slots and 6 rewards, row 0 uses 4 slots at x -225, -75, 75 and 225, and row 1
        // uses 2 at -75 and 75.
        const size_t used = std::min(perRow, rewards.size() > first ? rewards.size() - first : 0);
        const float x =
            (static_cast<float>(i - first) - (static_cast<float>(used) - 1) / 2) * kSlotStep;
        if (auto* rt = dynamic_cast<eng::RectTransform*>(_stArray[i]->transform()))
            rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    }
}

void UI_SendGoodResultDialog::Btn_OK() {
    SoundMgr::Click();
    Close();
}

void UI_SendGoodResultDialog::OnClose() {
    if (!_realData) return;
    if (_realData->hasReviveBundle && sReviveByBuyReviveBundle) sReviveByBuyReviveBundle();
    if (_realData->hasEndlessBundle)
        if (EndlessMgr* endless = EndlessMgr::Instance()) endless->ExecuteOnEndlessSendGoodFinish();
    if (_realData->hasWeekCardBundle) {
        UserItemMgr* items = UserItemMgr::Instance();
        // 604800 seconds is seven days. More than that left means the card was extended, so the
        // daily panel is skipped; exactly seven days still opens it.
        if (items && items->weekCardCDS > kWeekSeconds) {
            MyLog::Info("===>连续购买,无需首日奖励");
        } else if (App* app = App::Instance()) {
            // The delay runs on App because this dialog is closing, and the lambda captures
            // nothing from the dialog.
            MyBehaviourExt::DelayRun(app, 0.1f, [] {
                if (UIMgr* ui = UIMgr::Instance())
                    ui->AsyncOpenPanel(
                        UIConfig::UI_WeekCardDaily,
                        std::make_shared<PanelData_WCDaily>(UI_WeekCard::sRewardPairs));
            });
        }
    }
    // Completed last, after the revive and endless callbacks have returned; the daily panel is
    // merely scheduled by then.
    if (_realData->closeAAItem) _realData->closeAAItem->Complete({});
}

void UI_SendGoodResultDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_SendGoodResultDialog::_lbTitle);
    f.Add("_objRow0", &UI_SendGoodResultDialog::_objRow0);
    f.Add("_objRow1", &UI_SendGoodResultDialog::_objRow1);
    f.Add("_stArray", &UI_SendGoodResultDialog::_stArray);
    f.Method("Btn_OK", &UI_SendGoodResultDialog::Btn_OK);
}
