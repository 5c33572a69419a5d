/*
 * Places the hole and the hand over a target and turns a tap into a free-coin claim. The opener
 * calls SetPos to set both and start the pulse; Btn_Click then looks up the home panel's shop page
 * and closes the tip even if no shop was found.
 */
#include "meta/shop/UI_FreeCoinInShopTip.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/shop/ShopContent.h"
#include "meta/shop/ShopPage.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_FreeCoinInShopTip::SetPos(eng::Vec3 at) {
    if (_rtHole) _rtHole->SetPosition(at);
    if (!_rtHand) return;
    _rtHand->SetPosition(at);
    _rtHand->SetAnchoredPosition(_rtHand->anchoredPosition() + eng::Vec2{40, -10});
    // A killed pulse leaves the hand at the scale it had reached, say 0.9, and the next one would
    // swing between 0.9 and 0.8. Setting the scale back to 1 keeps the full range.
    if (_pulse) _pulse->Kill(false);
    _rtHand->SetLocalScale({1, 1, 1});
    _pulse = eng::DOScale(_rtHand, 0.8f, 1.0f);
    _pulse->SetLoops(-1, eng::LoopType::Yoyo);
}

void UI_FreeCoinInShopTip::Btn_Click() {
    UIMgr* ui = UIMgr::Instance();
    if (auto* home = ui ? ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel) : nullptr)
        if (ShopPage* page = home->shopPage(); page && page->shopContent())
            page->shopContent()->ClaimFreeCoin();
    Close();
}

void UI_FreeCoinInShopTip::OnDisable() {
    // The pulse loops without end, so it has to be stopped here.
    if (_pulse) _pulse->Kill(false);
    _pulse.reset();
    UIPanel::OnDisable();
}

void UI_FreeCoinInShopTip::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_rtHole", &UI_FreeCoinInShopTip::_rtHole);
    f.Add("_rtHand", &UI_FreeCoinInShopTip::_rtHand);
    f.Method("Btn_Click", &UI_FreeCoinInShopTip::Btn_Click);
}
