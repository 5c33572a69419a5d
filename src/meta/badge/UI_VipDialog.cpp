/*
 * Shows which VIP tiers are active and starts their purchases. Buy only sends the request; success
 * comes back through OnIAPBuySuccess, which the dialog listens to while enabled, and a VIP product
 * then closes it. The tier faces are set in OnShow alone, so they do not change while the dialog
 * stays open.
 */
#include "meta/badge/UI_VipDialog.h"

#include "assets/SoundMgr.h"
#include "core/EventMgr.h"
#include "core/MyTimeUtils.h"
#include "core/PurchaseMgr.h"
#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/UI_StateControl.h"

int UI_VipDialog::TierState(int tier, bool vip, int vipType) {
    // Tested first, so a vipType above 0 marks nothing without the pass.
    if (!vip) return kNotActive;
    // A higher tier includes the lower ones: with vipType 2, tier 2 is active and tier 3 is not.
    // Any VIP has kVipType1 active, even when vipType is 0.
    return vipType >= tier || tier == BadgeMgr::kVipType1 ? kActive : kNotActive;
}

void UI_VipDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    if (_lbRestTime) _lbRestTime->SetText(MyTimeUtils::GetThisMonthRestString());
    BadgeMgr* badge = BadgeMgr::Instance();
    const bool vip = badge && badge->IsVip();
    const int vipType = badge ? badge->GetVipType() : 0;
    // The order must follow the tiers, since tier - 1 is the index.
    UI_StateControl* ctrls[] = {_gjStateCtrl, _cjStateCtrl, _zzStateCtrl};
    for (int tier = 1; tier <= 3; ++tier) {
        UI_StateControl* ctrl = ctrls[tier - 1];
        if (!ctrl) continue;
        ctrl->Init({kNotActive, kActive});
        ctrl->SetIndex(TierState(tier, vip, vipType));
    }
}

void UI_VipDialog::OnEnable() {
    // The callback holds a plain this, so OnDisable must remove it before the dialog goes away.
    if (EventMgr* events = EventMgr::Instance())
        _buyToken = events->OnIAPBuySuccess.Add([this](int productId) {
            // Other products raise the same event; they map to no VIP type and leave the dialog
            // open.
            if (BadgeMgr::VipTypeOfProduct(productId) > 0) Close();
        });
}

void UI_VipDialog::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnIAPBuySuccess.Remove(_buyToken);
    _buyToken = 0;
}

static void Buy(int productId) {
    SoundMgr::Click();
    // Without a PurchaseMgr the tap only makes its click sound.
    if (PurchaseMgr* purchase = PurchaseMgr::Instance()) purchase->Buy(productId);
}

void UI_VipDialog::Btn_Buy4001() {
    Buy(4001);
}
void UI_VipDialog::Btn_Buy4003() {
    Buy(4003);
}
void UI_VipDialog::Btn_Buy4004() {
    Buy(4004);
}

void UI_VipDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_VipDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbRestTime", &UI_VipDialog::_lbRestTime);
    f.Add("_gjStateCtrl", &UI_VipDialog::_gjStateCtrl);
    f.Add("_cjStateCtrl", &UI_VipDialog::_cjStateCtrl);
    f.Add("_zzStateCtrl", &UI_VipDialog::_zzStateCtrl);
    f.Method("Btn_Buy4001", &UI_VipDialog::Btn_Buy4001);
    f.Method("Btn_Buy4003", &UI_VipDialog::Btn_Buy4003);
    f.Method("Btn_Buy4004", &UI_VipDialog::Btn_Buy4004);
    f.Method("Btn_Close", &UI_VipDialog::Btn_Close);
}
