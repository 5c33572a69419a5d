/*
 * Shows a help panel with one line of text. The base class handles opening and closing, and asks
 * the subclass for the line through Desc() at each showing, so a reopened panel has the current
 * number.
 */
#include "meta/power/PowerHelpDialogs.h"

#include "assets/SoundMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"

void PowerHelpDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    if (_lbDesc) _lbDesc->SetText(Desc());
}

void PowerHelpDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void PowerHelpDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbDesc", &PowerHelpDialog::_lbDesc);
    f.Method("Btn_Close", &PowerHelpDialog::Btn_Close);
}

std::string UI_IgnoreVideoHelp::Desc() const {
    UserItemMgr* items = UserItemMgr::Instance();
    // Shows 0 cards when the item manager is not there.
    return eng::StrFormat("已拥有:{0}", items ? items->GetIgnoreVideoCardCount() : 0);
}

std::string UI_PowerLimitHelp::Desc() const {
    return eng::StrFormat("当前最大体力值:{0}", PowerMgr::kAutoRecoveryMaxPower);
}
