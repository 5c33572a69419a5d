/*
 * Refreshes the energy dialog's labels and runs its ways of gaining energy. VideoChoiceFor and
 * BuyChoiceFor decide from plain numbers alone; the button handlers collect those numbers from the
 * managers, ask for a choice and act on it. A watched video and a spent card both end in
 * OnVideoSuccess, which counts the use, adds one point and closes the dialog. Between OnEnable and
 * OnDisable the dialog follows the power tick and shop purchases, so the display changes without
 * any tap.
 */
#include "meta/power/UI_PowerDialog.h"

#include <memory>

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/shop/BundleItem.h"
#include "platform/KDParam.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
void Toast(const char* text) {
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(text);
}
constexpr const char* kFullToast = "体力已满!";
}  // namespace

// The tests run from the strongest reason to refuse to the weakest, so a full bar wins over
// everything and a used-up day wins over owned cards. With power 3, cap 5, 2 videos left and 1
// card the result is AskCard, or UseCard when the question is switched off; with 0 cards it is
// PlayVideo.
UI_PowerDialog::VideoChoice UI_PowerDialog::VideoChoiceFor(int power, int cap, int restVideos,
                                                           int cards, bool useCardWithoutAsking) {
    if (power >= cap) return VideoChoice::Full;
    if (restVideos <= 0) return VideoChoice::NoneLeft;
    if (cards <= 0) return VideoChoice::PlayVideo;
    return useCardWithoutAsking ? VideoChoice::UseCard : VideoChoice::AskCard;
}

UI_PowerDialog::BuyChoice UI_PowerDialog::BuyChoiceFor(int power, int cap, int coins,
                                                       bool lowestOnHome) {
    // A refill at the cap would spend 900 coins for nothing.
    if (power >= cap) return BuyChoice::Full;
    // The price itself is enough: 900 coins refill, 899 lead to the shop.
    if (coins >= kPowerPrice) return BuyChoice::Refill;
    return lowestOnHome ? BuyChoice::ToShopTab : BuyChoice::OpenShopDialog;
}

void UI_PowerDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    UserItemMgr* items = UserItemMgr::Instance();
    const IAPItem* bundle =
        ConfigMgr::Instance() ? ConfigMgr::Instance()->GetIAPItem(kPowerBundleId) : nullptr;
    // All three parts must hold, and the last one makes the dereference of bundle below valid: no
    // offer is made when the config has no such product.
    const bool offer = items && items->GetBuyedPowerBundleCount() <= 0 && bundle;
    // Set in both cases, so a dialog shown again after the purchase drops back from 100 to 0.
    if (_rtContent) _rtContent->SetAnchoredPosition({0, offer ? kBundleLift : 0});
    if (_powerBundleItem) {
        _powerBundleItem->gameObject()->SetActive(offer);
        if (offer) _powerBundleItem->InitPowerBundle(*bundle);
    }
    ShowAime(nullptr, 0);
    UpdateUI();
}

// The handlers capture a bare this, so they must not stay registered longer than the dialog is
// enabled. OnDisable removes them with the tokens kept here.
void UI_PowerDialog::OnEnable() {
    UIPanel::OnEnable();
    if (PowerMgr* power = PowerMgr::Instance())
        _tickToken = power->OnPowerTickEvent.Add([this] { UpdateUI(); });
    if (EventMgr* events = EventMgr::Instance())
        _buyToken = events->OnIAPBuySuccess.Add([this](int id) { OnIAPBuySuccess(id); });
}

void UI_PowerDialog::OnDisable() {
    if (PowerMgr* power = PowerMgr::Instance()) power->OnPowerTickEvent.Remove(_tickToken);
    if (EventMgr* events = EventMgr::Instance()) events->OnIAPBuySuccess.Remove(_buyToken);
    _tickToken = _buyToken = 0;
    UIPanel::OnDisable();
}

void UI_PowerDialog::UpdateFreePower() {
    UserItemMgr* items = UserItemMgr::Instance();
    // Without the item manager the count is 0, which turns the button off below.
    const int rest = items ? items->GetDailyRestFreePowerCount() : 0;
    if (_lbRestFreePower)
        _lbRestFreePower->SetText(eng::StrFormat("今天剩余视频次数{0}/{1}", rest,
                                                 UserItemMgr::kMaxFreePowerCountByVideo));
    if (!_btnFreePower) return;
    _btnFreePower->SetInteractable(rest > 0);
    if (auto* image = _btnFreePower->gameObject()->GetComponent<eng::Image>()) {
        SpriteMgr* sprites = SpriteMgr::Instance();
        // Reads as (rest > 0 || !sprites) ? white : grey. The missing manager is part of the
        // condition because the grey colour is read from it.
        image->SetColor(rest > 0 || !sprites ? eng::Color{1, 1, 1, 1} : sprites->m_UIGray);
    }
}

// Called on show and on each power tick. The video count comes first because it does not depend on
// PowerMgr and should be refreshed even when that is absent.
void UI_PowerDialog::UpdateUI() {
    UpdateFreePower();
    PowerMgr* power = PowerMgr::Instance();
    if (!power) return;
    if (m_lbPower) m_lbPower->SetText(eng::StrFormat("{0}", power->GetPower()));
    const bool full = power->GetPower() >= PowerMgr::kAutoRecoveryMaxPower;
    if (m_objFull) m_objFull->SetActive(full);
    if (m_objUnFill) m_objUnFill->SetActive(!full);
    // The countdown has a meaning only below the recovery cap; at the cap the label keeps its old
    // text.
    if (!full && m_lbTime)
        m_lbTime->SetText(MyTimeUtils::FormatSecondsTo_mmss(power->m_countDownSeconds));
}

void UI_PowerDialog::Btn_Video() {
    // A second tap while the video plays would start a second one.
    if (_videoRunning && MyPlatformUtils::IsVideoPlaying()) return;
    // Reaching this line with the flag still set means the success callback has not come and no
    // video is playing any more. Clearing it lets the player try again.
    _videoRunning = false;
    PowerMgr* power = PowerMgr::Instance();
    UserItemMgr* items = UserItemMgr::Instance();
    if (!power || !items) return;
    const VideoChoice choice = VideoChoiceFor(
        power->GetPower(), PowerMgr::kAutoRecoveryMaxPower, items->GetDailyRestFreePowerCount(),
        items->GetIgnoreVideoCardCount(), DataMgr::GameData().ignoreVideoCardTip);
    // This and the next exit come before the click sound. NoneLeft needs no message, as
    // UpdateFreePower has already disabled the button and shows the count.
    if (choice == VideoChoice::Full) return Toast(kFullToast);
    if (choice == VideoChoice::NoneLeft) return;
    SoundMgr::Click();
    if (choice == VideoChoice::PlayVideo) return PlayVideo();
    if (choice == VideoChoice::UseCard) return UseCard();
    // The question is answered later, when this dialog may be gone, so the answer goes through a
    // weak reference and is dropped if the target no longer exists.
    eng::Weak<UI_PowerDialog> self(this);
    auto ask = std::make_shared<PanelData<std::function<void(bool)>>>([self](bool useCard) {
        if (!self) return;
        useCard ? self.Get()->UseCard() : self.Get()->PlayVideo();
    });
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_IgnoreVideoCard, ask);
}

void UI_PowerDialog::PlayVideo() {
    // Set before the call, so that a callback arriving at once still leaves the flag false at the
    // end.
    _videoRunning = true;
    KDParam param{"视频体力栏体力", DataMgr::GetLevel(), -1};
    eng::Weak<UI_PowerDialog> self(this);
    MyPlatformUtils::PlayVideo(param, [self] {
        if (!self) return;
        self.Get()->_videoRunning = false;
        self.Get()->OnVideoSuccess();
    });
}

// Takes the video's place: one card is spent, then the shared reward path runs, so a card also
// uses up one of the day's free points.
void UI_PowerDialog::UseCard() {
    Toast("使用免广告卡成功.");
    if (UserItemMgr* items = UserItemMgr::Instance()) items->UseIgnoreVideoCard(1);
    OnVideoSuccess();
}

void UI_PowerDialog::OnVideoSuccess() {
    UserItemMgr* items = UserItemMgr::Instance();
    PowerMgr* power = PowerMgr::Instance();
    if (!items || !power) return;
    // The day's limit may have been used up elsewhere while the video ran.
    if (items->GetDailyRestFreePowerCount() <= 0) {
        UpdateFreePower();
        return;
    }
    // Counted before the label is refreshed, so the new remaining number is what gets shown.
    items->AddDailyUsedFreePowerCount(1);
    UpdateFreePower();
    power->AddPower(1);
    Toast("获得补充成功!");
    Close();
}

// True when the home panel exists and this dialog is the first child of its layer. Btn_Buy then
// can move the home panel to its shop tab instead of opening a shop on top.
bool UI_PowerDialog::IsLowestOnHome() const {
    UIMgr* ui = UIMgr::Instance();
    if (!ui || !ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel)) return false;
    eng::Transform* layer = transform()->parent();
    return layer && layer->childCount() > 0 && layer->GetChild(0) == transform();
}

void UI_PowerDialog::Btn_Buy() {
    SoundMgr::Click();
    PowerMgr* power = PowerMgr::Instance();
    UserItemMgr* items = UserItemMgr::Instance();
    if (!power || !items) return;
    const int cap = PowerMgr::kAutoRecoveryMaxPower;
    switch (BuyChoiceFor(power->GetPower(), cap, items->GetCoin(), IsLowestOnHome())) {
        case BuyChoice::Full:
            Toast(kFullToast);
            return;
        case BuyChoice::Refill:
            KDReport::BuyPropReport(1, static_cast<int>(RewardID::Power));
            items->UseCoin(kPowerPrice);
            if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
            // Adds the missing part rather than a fixed amount: at 2 of 5 it adds 3. The power is
            // read again here, after the coin event's listeners have run.
            if (cap - power->GetPower() > 0) power->AddPower(cap - power->GetPower());
            Toast("获得体力");
            Close();
            return;
        case BuyChoice::ToShopTab:
            // The panel is used without a test because ToShopTab is chosen only after
            // IsLowestOnHome has found it.
            UIMgr::Instance()->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel)->NaviToShopTab();
            Close();
            return;
        case BuyChoice::OpenShopDialog:
            // Unlike the refill and the shop tab, this route leaves the dialog open.
            UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ShopDialog, nullptr);
            return;
    }
}

void UI_PowerDialog::OnIAPBuySuccess(int productId) {
    // Purchases of other products are reported here too and leave the dialog open.
    if (productId == kPowerBundleId) Close();
}

void UI_PowerDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_PowerDialog::Describe(eng::ComponentFields& f) {
    // The strings are separate from the members, so renaming a member does not change its
    // registered name.
    UIPanel::Describe(f);
    f.Add("m_lbPower", &UI_PowerDialog::m_lbPower);
    f.Add("m_objFull", &UI_PowerDialog::m_objFull);
    f.Add("m_objUnFill", &UI_PowerDialog::m_objUnFill);
    f.Add("m_lbTime", &UI_PowerDialog::m_lbTime);
    f.Add("_lbRestFreePower", &UI_PowerDialog::_lbRestFreePower);
    f.Add("_btnFreePower", &UI_PowerDialog::_btnFreePower);
    f.Add("_rtContent", &UI_PowerDialog::_rtContent);
    f.Add("_powerBundleItem", &UI_PowerDialog::_powerBundleItem);
    f.Method("Btn_Video", &UI_PowerDialog::Btn_Video);
    f.Method("Btn_Buy", &UI_PowerDialog::Btn_Buy);
    f.Method("Btn_Close", &UI_PowerDialog::Btn_Close);
}
