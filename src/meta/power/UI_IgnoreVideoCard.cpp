/*
 * Asks whether to spend an ad-free card or watch the video, and passes the answer to the callback
 * the opener supplied. The panel spends no card itself. It also shows the card count and a toggle
 * tied to a saved setting.
 */
#include "meta/power/UI_IgnoreVideoCard.h"

#include "assets/SoundMgr.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UI_IgnoreVideoCard::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    auto data = DataAs<PanelData<std::function<void(bool)>>>();
    _callback = data ? data->value : nullptr;
    ShowAime(nullptr, 0);
    UserItemMgr* items = UserItemMgr::Instance();
    if (_lbText)
        _lbText->SetText(
            eng::StrFormat("免广告卡:{0}", items ? items->GetIgnoreVideoCardCount() : 0));
    if (_tg && DataMgr::Instance()) {
        // The old handler goes first, so reopening does not stack handlers, and setting the toggle
        // below cannot reach it.
        _tg->onValueChanged.Remove(_tgToken);
        _tg->SetIsOn(DataMgr::GameData().ignoreVideoCardTip, false);
        _tgToken = _tg->onValueChanged.Add([](bool on) {
            if (DataMgr::Instance()) DataMgr::GameData().ignoreVideoCardTip = on;
        });
    }
}

void UI_IgnoreVideoCard::Answer(bool useCard) {
    // The callback is moved to a local and runs after Close(), so it may open another panel or
    // this one again. With the member cleared, a second press answers nothing.
    auto callback = std::move(_callback);
    _callback = nullptr;
    Close();
    if (callback) callback(useCard);
}

void UI_IgnoreVideoCard::Btn_Use() {
    Answer(true);
}
void UI_IgnoreVideoCard::Btn_ViewVideo() {
    Answer(false);
}
void UI_IgnoreVideoCard::Btn_Close() {
    SoundMgr::Click();
    // Closing is no answer: the callback is dropped uncalled, so the opener hears neither true nor
    // false.
    _callback = nullptr;
    Close();
}

void UI_IgnoreVideoCard::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbText", &UI_IgnoreVideoCard::_lbText);
    f.Add("_tg", &UI_IgnoreVideoCard::_tg);
    f.Method("Btn_Use", &UI_IgnoreVideoCard::Btn_Use);
    f.Method("Btn_ViewVideo", &UI_IgnoreVideoCard::Btn_ViewVideo);
    f.Method("Btn_Close", &UI_IgnoreVideoCard::Btn_Close);
}
