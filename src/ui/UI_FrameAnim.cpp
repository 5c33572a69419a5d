/*
 * Steps through a sprite list by accumulated frame time; Start and Update both set _index first
 * and then draw it through Show.
 */
#include "ui/UI_FrameAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void UI_FrameAnim::Start() {
    _index = 0;
    Show();
}

void UI_FrameAnim::Show() {
    if (_image && static_cast<size_t>(_index) < _frames.size())
        _image->SetSprite(_frames[static_cast<size_t>(_index)]);
}

void UI_FrameAnim::Update() {
    if (_frames.empty()) return;
    _elapsedTime += eng::Time::deltaTime();
    if (_elapsedTime < _duration) return;
    // Subtracting instead of zeroing carries the excess over: 0.25 s against 0.2 leaves 0.05 s.
    _elapsedTime -= _duration;
    _index = (_index + 1) % static_cast<int>(_frames.size());
    Show();
}

void UI_FrameAnim::Describe(eng::ComponentFields& f) {
    f.Add("_frames", &UI_FrameAnim::_frames);
    f.Add("_image", &UI_FrameAnim::_image);
    f.Add("_duration", &UI_FrameAnim::_duration);
}
