/*
 * Keeps a coin label in step with the player's coins. The first enable with user data present
 * shows the amount directly; after that, coin events reach UpdateCoin, which runs a tween that
 * calls Show for each value on the way.
 */
#include "ui/CoinPack.h"

#include "assets/SoundMgr.h"
#include "core/EventMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"
#include "meta/home/UI_HomePanel.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void CoinPack::OnEnable() {
    if (EventMgr* events = EventMgr::Instance())
        _coinToken = events->OnCoinChangedEvent.Add([this](int coin) { UpdateCoin(coin); });
    // Without user data the flag stays false, so a later enable tries again.
    if (!_shownOnce && UserItemMgr::Instance()) {
        _shownOnce = true;
        Show(UserItemMgr::Instance()->GetCoin());
    }
}

void CoinPack::OnDisable() {
    // The listener captures this object, so it must not stay registered while the counter is
    // disabled.
    if (EventMgr* events = EventMgr::Instance()) events->OnCoinChangedEvent.Remove(_coinToken);
}

void CoinPack::Show(int coin) {
    _showCoin = coin;
    if (m_lbCount) m_lbCount->SetText(eng::StrFormat("{0}", coin));
}

void CoinPack::UpdateCoin(int realCount) {
    if (realCount == _showCoin) return;
    KillOldTween();
    // Counting starts from the number on screen, read through the getter, not from the previous
    // real amount.
    _coinTween = eng::Tween::To<int>([this] { return _showCoin; }, [this](int v) { Show(v); },
                                     realCount, kAnimTime)
                     ->SetTarget(this);
}

void CoinPack::KillOldTween() {
    if (_coinTween && _coinTween->IsActive()) _coinTween->Kill(true);
    _coinTween.reset();
}

void CoinPack::Btn_Coin() {
    SoundMgr::Click();
    UIMgr* ui = UIMgr::Instance();
    // With the home panel present its shop tab is used; elsewhere the shop opens as a dialog.
    if (auto* home = ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel))
        home->NaviToShopTab();
    else
        ui->AsyncOpenPanel(UIConfig::UI_ShopDialog, nullptr);
}

void CoinPack::Describe(eng::ComponentFields& f) {
    f.Add("m_lbCount", &CoinPack::m_lbCount);
    f.Method("Btn_Coin", &CoinPack::Btn_Coin);
}
