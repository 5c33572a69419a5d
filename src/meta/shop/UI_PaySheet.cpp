/*
 * Shows one order and sends the player's choice to the callback that came with it. OnShow stores
 * the callback, and pay, cancel, closing and a repeated OnShow all go through Answer.
 */
#include "meta/shop/UI_PaySheet.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"

void UI_PaySheet::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // A sheet shown again for a new order answers the old one first.
    Answer(false);
    auto data = DataAs<PanelData_PaySheet>();
    if (data) {
        _answer = data->answer;
        if (_lbName) _lbName->SetText(data->productName);
        if (_lbPrice) _lbPrice->SetText(eng::StrFormat("{0}元", data->price));
    }
    ShowAime(nullptr, 0);
}

// The callback is moved out and the field cleared before the call, so a second Answer finds
// nothing to run. That is why the Answer(false) in OnClose does no harm after Btn_Pay has answered
// true.
void UI_PaySheet::Answer(bool pay) {
    auto answer = std::move(_answer);
    _answer = nullptr;
    if (answer) answer(pay);
}

void UI_PaySheet::Btn_Pay() {
    SoundMgr::Click();
    Answer(true);
    Close();
}

void UI_PaySheet::Btn_Cancel() {
    SoundMgr::Click();
    Answer(false);
    Close();
}

void UI_PaySheet::OnClose() {
    Answer(false);
}

void UI_PaySheet::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbName", &UI_PaySheet::_lbName);
    f.Add("_lbPrice", &UI_PaySheet::_lbPrice);
    f.Method("Btn_Pay", &UI_PaySheet::Btn_Pay);
    f.Method("Btn_Cancel", &UI_PaySheet::Btn_Cancel);
}
