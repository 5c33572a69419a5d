/*
 * Fills a dialog's title and text from its record and wires two buttons: both click and close, but
 * only Btn_Confirm runs the record's callback.
 */
#include "ui/UI_ConfirmDialog.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"

void UI_ConfirmDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_ConfirmDialog::_lbTitle);
    f.Add("_lbContent", &UI_ConfirmDialog::_lbContent);
    f.Method("Btn_Confirm", &UI_ConfirmDialog::Btn_Confirm);
    f.Method("Btn_Close", &UI_ConfirmDialog::Btn_Close);
}

void UI_ConfirmDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    _realData = DataAs<PanelData_Confirm>();
    ShowAime(nullptr, 0);
    // Without a matching record the labels keep the layout's texts.
    if (!_realData) return;
    if (_lbTitle) _lbTitle->SetText(_realData->title);
    if (_lbContent) _lbContent->SetText(_realData->content);
}

void UI_ConfirmDialog::Btn_Confirm() {
    SoundMgr::Click();
    // The local copy keeps the record alive while its callback runs, even if _realData is
    // replaced.
    auto data = _realData;
    if (data && data->confireCallback) data->confireCallback();
    Close();
}

void UI_ConfirmDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}
