/*
 * Sells three of one prop for its pack price. OnShow loads the prop's record into _propInfo, which
 * the price label, the recolouring on coin changes and Btn_Buy all read afterwards. The level hold
 * is taken at the end of OnShow and given back in OnClose, while the coin subscription follows
 * enable and disable.
 */
#include "game/screens/UI_PropDialog.h"

#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/CoinPriceLabel.h"
#include "platform/KDReport.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
int Coins() {
    return UserItemMgr::Instance() ? UserItemMgr::Instance()->GetCoin() : 0;
}
}  // namespace

void UI_PropDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    auto data = DataAs<PanelData<int>>();
    // Without panel data the dialog falls back to prop 3001.
    int id = data ? data->value : 3001;
    ShowAime(nullptr, 0);
    if (ConfigMgr* config = ConfigMgr::Instance()) _propInfo = config->GetPropInfo(id);
    // Set after the config lookup, which replaces the whole record; the id stays right for the
    // purchase even when there is no config.
    _propInfo.propId = id;
    if (_lbTitle) _lbTitle->SetText(_propInfo.name);
    if (_lbPropName) _lbPropName->SetText(_propInfo.name);
    if (_lbPropDesc) _lbPropDesc->SetText(_propInfo.desc);
    CoinPriceLabel::Show(_lbPropPrice, _propInfo.packPrice, Coins());
    if (_imgProp && SpriteMgr::Instance())
        _imgProp->SetSprite(SpriteMgr::Instance()->GetIconSprite(id));
    _hold.Hold();
}

void UI_PropDialog::OnEnable() {
    UIPanel::OnEnable();
    // The handler captures this, so the token is kept for OnDisable to remove it.
    if (EventMgr* events = EventMgr::Instance())
        _coinToken = events->OnCoinChangedEvent.Add([this](int coin) { UpdateCoin(coin); });
}

void UI_PropDialog::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnCoinChangedEvent.Remove(_coinToken);
    UIPanel::OnDisable();
}

void UI_PropDialog::OnClose() {
    _hold.Release();
}

void UI_PropDialog::UpdateCoin(int coin) {
    CoinPriceLabel::Recolour(_lbPropPrice, _propInfo.packPrice, coin);
}

// Having exactly the price is enough: at a price of 900, 899 coins open the shop and 900 buy. The
// shop case leaves this dialog open, so the player can come back and buy once UpdateCoin has
// recoloured the price.
void UI_PropDialog::Btn_Buy() {
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items || items->GetCoin() < _propInfo.packPrice) {
        UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ShopDialog);
        return;
    }
    KDReport::BuyPropReport(1, _propInfo.propId);
    items->AddProp(_propInfo.propId, 3);
    items->UseCoin(_propInfo.packPrice);
    // Raised after both the props and the coins have changed, so listeners that read the user's
    // items see the finished purchase.
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    Close();
}

void UI_PropDialog::Btn_Close() {
    Close();
}

void UI_PropDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_PropDialog::_lbTitle);
    f.Add("_lbPropName", &UI_PropDialog::_lbPropName);
    f.Add("_lbPropDesc", &UI_PropDialog::_lbPropDesc);
    f.Add("_lbPropPrice", &UI_PropDialog::_lbPropPrice);
    f.Add("_imgProp", &UI_PropDialog::_imgProp);
    f.Method("Btn_Buy", &UI_PropDialog::Btn_Buy);
    f.Method("Btn_Close", &UI_PropDialog::Btn_Close);
}
