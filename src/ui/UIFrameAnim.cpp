/*
 * Steps through a sprite list on the engine's delta time: PlayAnim resets the clock, and Update
 * moves on by at most one sprite per call.
 */
#include "ui/UIFrameAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void UIFrameAnim::PlayAnim(float duration, std::function<void()> callback) {
    _duration = duration;
    _callback = std::move(callback);
    _elapsedTime = 0;
    _anim = true;
    Show(0);
}

void UIFrameAnim::Show(int frame) {
    _frameIndex = frame;
    if (_img && frame >= 0 && static_cast<size_t>(frame) < _spArray.size())
        _img->SetSprite(_spArray[static_cast<size_t>(frame)]);
}

void UIFrameAnim::Update() {
    if (!_anim) return;
    _elapsedTime += eng::Time::deltaTime();
    if (_elapsedTime < _duration) return;
    if (static_cast<size_t>(_frameIndex) + 1 < _spArray.size()) {
        Show(_frameIndex + 1);
        // The remainder carries over: with 0.1 s per frame, 0.13 s leaves 0.03 s for the next.
        _elapsedTime -= _duration;
        return;
    }
    _anim = false;
    // _anim is already false here, so the callback may start PlayAnim again.
    if (auto callback = std::move(_callback)) callback();
}

void UIFrameAnim::Describe(eng::ComponentFields& f) {
    f.Add("_spArray", &UIFrameAnim::_spArray);
    f.Add("_img", &UIFrameAnim::_img);
    f.Add("_duration", &UIFrameAnim::_duration);
}
