/*
 * A page with no state of its own: showing it runs the panel's opening step, and its one button
 * clicks and closes it.
 */
#include "game/screens/UI_PrepareHelp.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"

void UI_PrepareHelp::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    ShowAime(nullptr, 0);
}

void UI_PrepareHelp::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_PrepareHelp::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Method("Btn_Close", &UI_PrepareHelp::Btn_Close);
}
