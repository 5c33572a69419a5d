/*
 * Runs a timed countdown and reports through a callback whether it reached the end. OnShow stores
 * the callback and resets the clock, Update advances it, and Finish delivers the result once.
 * Without a callback Update does nothing.
 */
#include "meta/shop/UI_VideoPlayer.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kBarWidth = 500;
}

void UI_VideoPlayer::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    Finish(false);  // a player shown again ends the earlier video
    auto data = DataAs<PanelData<std::function<void(bool)>>>();
    _done = data ? data->value : nullptr;
    _elapsed = 0;
}

void UI_VideoPlayer::Update() {
    if (!_done) return;
    // Real time: a video plays on even while the game's clock is held.
    _elapsed += eng::Time::unscaledDeltaTime();
    // Rounding up keeps the label from reading 0 early: at 0.5 seconds, 2.5 are left, the label
    // shows 3 and the bar is about 83 wide.
    const float left = std::max(0.0f, kSeconds - _elapsed);
    if (_lbLeft) _lbLeft->SetText(eng::StrFormat("{0}", static_cast<int>(std::ceil(left))));
    if (_rtBar) _rtBar->SetSizeDelta({kBarWidth * std::min(1.0f, _elapsed / kSeconds), 24});
    if (_elapsed >= kSeconds) {
        // Reported before Close, so the Finish(false) in OnClose finds the callback already taken.
        Finish(true);
        Close();
    }
}

void UI_VideoPlayer::Finish(bool watched) {
    auto done = std::move(_done);
    _done = nullptr;
    if (done) done(watched);
}

void UI_VideoPlayer::OnClose() {
    Finish(false);
}

void UI_VideoPlayer::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbLeft", &UI_VideoPlayer::_lbLeft);
    f.Add("_rtBar", &UI_VideoPlayer::_rtBar);
}
