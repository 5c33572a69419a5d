/*
 * Shows the extra box's coins against the manager's maximum and lets a VIP claim it. UpdateUI
 * takes its values from BadgeMgr, not from the row's data, and stores the result in _canClaim,
 * which drives the glow and gates Btn_Claim. A claim ends with another UpdateUI, so the flag
 * follows the manager again.
 */
#include "meta/badge/UI_BadgeFooterCell.h"

#include <algorithm>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/MyLog.h"
#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_BadgeFooterCell::UpdateContent(BadgeItemData& data) {
    BaseCell::UpdateContent(data);
    UpdateUI();
}

void UI_BadgeFooterCell::UpdateUI() {
    // Both marks are cleared first because each branch below sets only its own; a reused cell
    // could otherwise show an old one.
    if (_objTick) _objTick->SetActive(false);
    if (_objLock) _objLock->SetActive(false);
    BadgeMgr* badge = BadgeMgr::Instance();
    const int full = BadgeMgr::kMaxExtraCount;
    if (badge && badge->IsVip()) {
        const int coin = badge->GetExtraBoxCoin();
        if (_lbProgress) _lbProgress->SetText(eng::StrFormat("{0}/{1}", coin, full));
        // The cast avoids integer division, which would keep the bar at 0 until full. At 120,000
        // of 100,000 coins the bar stops at 1 while the text still shows 120,000.
        if (_imgFill)
            _imgFill->SetFillAmount(std::clamp(static_cast<float>(coin) / full, 0.0f, 1.0f));
        const bool claimed = badge->badgeInfo().claimedExtraBoxReward;
        if (_objTick) _objTick->SetActive(claimed);
        _canClaim = badge->CanClaimExtraBox();
    } else {
        if (_objLock) _objLock->SetActive(true);
        if (_lbProgress) _lbProgress->SetText(eng::StrFormat("0/{0}", full));
        if (_imgFill) _imgFill->SetFillAmount(0);
        // Cleared here too, so a cell drawn earlier for a VIP cannot keep its claim.
        _canClaim = false;
    }
    if (_objGlow) _objGlow->SetActive(_canClaim);
}

void UI_BadgeFooterCell::Btn_Claim() {
    BadgeMgr* badge = BadgeMgr::Instance();
    // _canClaim dates from the last redraw, so the result of ClaimExtraBox below has the final say
    // on the coin animation.
    if (!_canClaim || !badge) {
        MyLog::Info("===>不可以领取");
        return;
    }
    SoundMgr::Click();
    if (badge->ClaimExtraBox() && App::Instance())
        App::Instance()->PlayGetCoinAnim(App::sCoin_UIPos);
    // Runs after a refused claim as well, which brings an outdated glow back in line.
    UpdateUI();
}

void UI_BadgeFooterCell::Describe(eng::ComponentFields& f) {
    f.Add("_imgFill", &UI_BadgeFooterCell::_imgFill);
    f.Add("_lbProgress", &UI_BadgeFooterCell::_lbProgress);
    f.Add("_objLock", &UI_BadgeFooterCell::_objLock);
    f.Add("_objTick", &UI_BadgeFooterCell::_objTick);
    f.Add("_objGlow", &UI_BadgeFooterCell::_objGlow);
    f.Method("Btn_Claim", &UI_BadgeFooterCell::Btn_Claim);
}
