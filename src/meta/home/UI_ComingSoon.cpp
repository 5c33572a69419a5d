/*
 * A plain panel that lets the base class take the panel data before it calls ShowAime, and closes
 * itself from its button.
 */
#include "meta/home/UI_ComingSoon.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"

void UI_ComingSoon::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
}

void UI_ComingSoon::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_ComingSoon::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Method("Btn_Close", &UI_ComingSoon::Btn_Close);
}
