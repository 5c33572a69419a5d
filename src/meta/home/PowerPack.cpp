/*
 * Shows the player's energy from PowerMgr: once when the component starts, then on each power tick
 * while it is enabled. A refresh reads the manager afresh and keeps no copy, so it may run at any
 * time. A tap opens the power dialog, or only shows a toast when the count has reached the
 * recovery cap.
 */
#include "meta/home/PowerPack.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/MyTimeUtils.h"
#include "data/PowerMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void PowerPack::Start() {
    UpdatePowerUI();
}

void PowerPack::OnEnable() {
    // The handler captures this, so the token kept here is what lets OnDisable detach it.
    if (PowerMgr* power = PowerMgr::Instance())
        _tickToken = power->OnPowerTickEvent.Add([this] { UpdatePowerUI(); });
}

void PowerPack::OnDisable() {
    if (PowerMgr* power = PowerMgr::Instance()) power->OnPowerTickEvent.Remove(_tickToken);
}

void PowerPack::UpdatePowerUI() {
    PowerMgr* power = PowerMgr::Instance();
    if (!power || !power->m_PowerInfo) return;
    bool infinite = power->IsInfinite();
    int count = power->GetPower();
    // A count of 9 gets size 30 and 10 gets 22, so two digits take less room.
    if (m_lbCount) m_lbCount->SetFontSize(GetFontSize(infinite, count));
    eng::SpritePtr icon;
    if (SpriteMgr* sprites = SpriteMgr::Instance())
        icon = sprites->GetIconSprite(infinite ? RewardID::Infinite_Power : RewardID::Power);
    // Without a sprite the image keeps the one it has.
    if (_imgPower && icon) _imgPower->SetSprite(icon);
    if (infinite) {
        if (m_lbCount) m_lbCount->SetText("");
        if (m_lbCountDownTime)
            m_lbCountDownTime->SetText(
                MyTimeUtils::FormatSecondsTo_mmss(power->m_infiniteCountDownSeconds));
        return;
    }
    if (m_lbCount) m_lbCount->SetText(eng::StrFormat("{0}", count));
    // Only below the cap is a next point on its way, so only then is a time shown.
    if (m_lbCountDownTime)
        m_lbCountDownTime->SetText(
            count < PowerMgr::kAutoRecoveryMaxPower
                ? MyTimeUtils::FormatSecondsTo_mmss(power->m_countDownSeconds)
                : std::string("已满"));
}

void PowerPack::Btn_Power() {
    SoundMgr::Click();
    PowerMgr* power = PowerMgr::Instance();
    if (power && power->GetPower() >= PowerMgr::kAutoRecoveryMaxPower) {
        if (ToastMgr::Instance()) ToastMgr::Instance()->Tips("体力已满!");
        return;
    }
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_PowerDialog, nullptr);
}

void PowerPack::Describe(eng::ComponentFields& f) {
    f.Add("m_lbCount", &PowerPack::m_lbCount);
    f.Add("m_lbCountDownTime", &PowerPack::m_lbCountDownTime);
    f.Add("_imgPower", &PowerPack::_imgPower);
    f.Method("Btn_Power", &PowerPack::Btn_Power);
}
