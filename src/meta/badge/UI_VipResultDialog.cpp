/*
 * Shows the title and face for the tier in its argument, then leads on to the badge panel. A
 * missing argument counts as tier 1.
 */
#include "meta/badge/UI_VipResultDialog.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "meta/badge/UI_Badge.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_StateControl.h"

// Any value other than 2 or 3 gets the first title, so an unexpected tier still has text.
std::string UI_VipResultDialog::TitleFor(int tier) {
    if (tier == 3) return "恭喜激活至尊VIP";
    if (tier == 2) return "恭喜激活超级VIP";
    return "恭喜激活高级VIP";
}

void UI_VipResultDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    auto data = DataAs<PanelData<int>>();
    const int tier = data ? data->value : 1;
    if (_stateCtrl) {
        _stateCtrl->Init({1, 2, 3});
        // A tier outside 1 to 3 selects no state: with 7, the face stays as Init left it while the
        // title falls back.
        if (tier >= 1 && tier <= 3) _stateCtrl->SetIndex(tier);
    }
    if (_lbTitle) _lbTitle->SetText(TitleFor(tier));
}

void UI_VipResultDialog::Btn_Go() {
    SoundMgr::Click();
    Close();
    UIMgr* ui = UIMgr::Instance();
    // The badge panel may already be open beneath this one; it is opened only when absent, to
    // avoid asking for a second.
    if (!ui->GetPanel<UI_Badge>(UIConfig::UI_Badge))
        ui->AsyncOpenPanel(UIConfig::UI_Badge, nullptr);
}

void UI_VipResultDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_VipResultDialog::_lbTitle);
    f.Add("_stateCtrl", &UI_VipResultDialog::_stateCtrl);
    f.Method("Btn_Go", &UI_VipResultDialog::Btn_Go);
}
