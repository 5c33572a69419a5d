/*
 * Two small panels that differ in how they close. The first shows a count and, on closing,
 * releases whatever waits on its argument's item; the second ignores its close button until a flag
 * set shortly after opening allows it.
 */
#include "meta/badge/UI_BadgeExtraDialog.h"

#include "assets/SoundMgr.h"
#include "core/MyBehaviourExt.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"

void UI_BadgeExtraDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    // Opened without an argument, the panel still works and shows X0.
    auto data = DataAs<PanelDataWithAAItem<int>>();
    if (_lbCount) _lbCount->SetText(eng::StrFormat("X{0}", data ? data->value : 0));
}

void UI_BadgeExtraDialog::OnClose() {
    UIPanel::OnClose();
    // Done here and not in Btn_OK, so that closing by another path also releases the waiter.
    if (AAItemPtr item = WaitingItemOf(_mData)) item->isOk = true;
}

void UI_BadgeExtraDialog::Btn_OK() {
    SoundMgr::Click();
    Close();
}

void UI_BadgeExtraDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbCount", &UI_BadgeExtraDialog::_lbCount);
    f.Method("Btn_OK", &UI_BadgeExtraDialog::Btn_OK);
}

void UI_BadgeHelp::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // Cleared on every show, or a panel shown again would accept a close at once.
    _animEnd = false;
    // The layout has no clip of its own here: its opening ends after a short beat.
    MyBehaviourExt::DelayRun(this, 0.3f, [this] { AAOn_AnimEnd(); });
}

void UI_BadgeHelp::Btn_Close() {
    // Until AAOn_AnimEnd has run, a tap is dropped without even the click sound.
    if (!_animEnd) return;
    SoundMgr::Click();
    Close();
}

void UI_BadgeHelp::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Method("Btn_Close", &UI_BadgeHelp::Btn_Close);
    f.Method("AAOn_AnimEnd", &UI_BadgeHelp::AAOn_AnimEnd);
}
