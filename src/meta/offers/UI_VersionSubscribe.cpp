#include "meta/offers/UI_VersionSubscribe.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/subscribe/UI_Subscribe.h"
#include "platform/MyPlatformUtils.h"
#include "ui/SpriteWithText.h"

bool UI_VersionSubscribe::Claimed() {
    // Without DataMgr this reads as not claimed; the check also keeps GameData() from being called
    // too early.
    return DataMgr::Instance() && DataMgr::GameData().userItemInfo.hasClaimedVersionSubscribeReward;
}

void UI_VersionSubscribe::Awake() {
    UIPanel::Awake();
    MyUtils::SetActive(_objTip, false);
}

void UI_VersionSubscribe::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    eng::Weak<UI_VersionSubscribe> self(this);
    ShowAime(
        [self] {
            // The callback may run after the panel is gone, so it goes through a weak handle.
            if (self) self.Get()->StartListening();
        },
        0);
    const bool claimed = Claimed();
    MyUtils::SetActive(_objFinished, claimed);
    MyUtils::SetActive(_objUnfinished, !claimed);
    SpriteWithText::Fill(_stArray, _sRewardPairs);
    for (SpriteWithText* slot : _stArray)
        if (slot) slot->ShowClaimed(claimed);
}

void UI_VersionSubscribe::StartListening() {
    // A second start would overwrite the tokens, and the first set of handlers could then no
    // longer be removed.
    if (_listening) return;
    _listening = true;
    MyPlatformUtils::RegistTouchEnd();
    if (EventMgr* events = EventMgr::Instance()) {
        _agreeToken = events->SubcribeAgreeEvent.Add([this] { OnAgree(); });
        _disagreeToken = events->SubcribeDonotAgreeEvent.Add([this] { OnDisagree(); });
        _touchToken =
            events->SubcribeTouchEvent.Add([this](int x, int y) { OnReceivePoint(x, y); });
    }
}

void UI_VersionSubscribe::StopListening() {
    // Makes the call harmless if the panel is disabled before listening began, and keeps the
    // platform's register and unregister calls paired.
    if (!_listening) return;
    _listening = false;
    if (EventMgr* events = EventMgr::Instance()) {
        events->SubcribeAgreeEvent.Remove(_agreeToken);
        events->SubcribeDonotAgreeEvent.Remove(_disagreeToken);
        events->SubcribeTouchEvent.Remove(_touchToken);
    }
    MyPlatformUtils::UnRegistTouchEnd();
}

void UI_VersionSubscribe::OnDisable() {
    StopListening();
    UIPanel::OnDisable();
}

void UI_VersionSubscribe::OnReceivePoint(int x, int y) {
    if (!UI_Subscribe::IsTouched(_rtFakeBtn, x, y)) return;
    SoundMgr::Click();
    // A touch still clicks after the reward was claimed, but the platform is not asked again.
    if (!Claimed()) MyPlatformUtils::Subcribe();
}

void UI_VersionSubscribe::OnAgree() {
    // The agree event can come more than once; the saved flag lets the first one pay and the rest
    // end here.
    if (Claimed()) {
        MyLog::Info("===>已经订阅了!");
        return;
    }
    // Marked before the reward is given, and written by the same end-of-frame save.
    DataMgr::GameData().userItemInfo.hasClaimedVersionSubscribeReward = true;
    if (App* app = App::Instance()) {
        app->GiveReward(_sRewardPairs, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
        app->SaveDataOnEndOfFrame();
    }
    Close();
}

void UI_VersionSubscribe::OnDisagree() {
    if (_lbTip) _lbTip->SetText(kDeclinedTip);
    MyUtils::SetActive(_objTip, true);
    MyUtils::SetActive(_objContent, false);
}

void UI_VersionSubscribe::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_stArray", &UI_VersionSubscribe::_stArray);
    f.Add("_objContent", &UI_VersionSubscribe::_objContent);
    f.Add("_objFinished", &UI_VersionSubscribe::_objFinished);
    f.Add("_objUnfinished", &UI_VersionSubscribe::_objUnfinished);
    f.Add("_objTip", &UI_VersionSubscribe::_objTip);
    f.Add("_lbTip", &UI_VersionSubscribe::_lbTip);
    f.Add("_rtFakeBtn", &UI_VersionSubscribe::_rtFakeBtn);
    f.Method("Btn_Close", &UI_VersionSubscribe::Btn_Close);
    f.Method("Btn_TestClaimed", &UI_VersionSubscribe::Btn_TestClaimed);
}
