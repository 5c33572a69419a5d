/*
 * Shows a list of rewards passed in by the opener and grants nothing itself, so opening it again
 * cannot pay twice.
 */
#include "meta/mail/UI_EmailRewardDialog.h"

#include "assets/SoundMgr.h"
#include "data/RewardPair.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/SpriteWithText.h"

void UI_EmailRewardDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    auto data = DataAs<PanelData<std::vector<RewardPair>>>();
    // Panel data that is missing or of another type gives an empty list instead of a null access.
    SpriteWithText::Fill(_stArray, data ? data->value : std::vector<RewardPair>{});
}

void UI_EmailRewardDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_EmailRewardDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_stArray", &UI_EmailRewardDialog::_stArray);
    f.Method("Btn_Close", &UI_EmailRewardDialog::Btn_Close);
}
