/*
 * Places the hand on show, then polls the game state in Update until it leaves Start, reports the
 * finish and closes.
 */
#include "game/screens/UI_GuideDialog.h"

#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/DravelinGame.h"
#include "platform/KDReport.h"
#include "ui/UIMgr.h"

void UI_GuideDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    ShowAime(nullptr, 0);
    _done = false;
    // The board point lies in the world, so it is converted before the hand can take it.
    if (UIMgr* ui = UIMgr::Instance(); ui && _hand)
        _hand->SetPosition(ui->WorldPointToUIWorldPoint({kPointX, 0, kPointZ}));
    if (DataMgr::Instance() && DataMgr::GetLevel() == 1) KDReport::StartTutorialLevel1();
}

void UI_GuideDialog::Update() {
    if (_done) return;
    DravelinGame* game = DravelinGame::Instance;
    // A game or level that isn't there yet counts as not begun, so the polling goes on.
    if (!game || !game->HasLevel() || game->Data().State == DravelinGameState::Start) return;
    // Set before closing so that a later Update can't report the finish twice.
    _done = true;
    KDReport::FinishTutorialLevel1();
    Close();
}

void UI_GuideDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_hand", &UI_GuideDialog::_hand);
}
