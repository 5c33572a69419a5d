/*
 * Drives one rect along one axis from elapsed time alone: Update folds the running time into a
 * cycle, turns the phase into a coordinate through Coord, and writes it with Place.
 */
#include "ui/UI_Flow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "ui/UIExt.h"

float UI_Flow::Coord(const eng::RectTransform* rt) const {
    return _bIsHor ? rt->anchoredPosition().x : rt->anchoredPosition().y;
}

void UI_Flow::Place(float v) {
    if (_bIsHor)
        Common::UIExt::SetAnchoredPositionX(_rtFlow, v);
    else
        Common::UIExt::SetAnchoredPositionY(_rtFlow, v);
}

void UI_Flow::Start() {
    if (_rtFlow && _rtBegin) Place(Coord(_rtBegin));
}

void UI_Flow::Update() {
    if (!_rtFlow || !_rtBegin || !_rtEnd) return;
    _elapsed += eng::Time::deltaTime();
    // The floor avoids dividing by zero, so a _time of 0 sweeps practically at once.
    const float move = std::max(_time, 0.0001f);
    const float cycle = kWait + kTurnTime;
    const float p = std::fmod(_elapsed, cycle);
    // Read anew on each frame, so end points that move are followed.
    const float from = Coord(_rtBegin), to = Coord(_rtEnd);
    if (p < kWait)
        Place(from);
    else if (p < kWait + move)
        Place(from + (to - from) * (p - kWait) / move);
    else
        Place(to);
}

void UI_Flow::Describe(eng::ComponentFields& f) {
    f.Add("_rtFlow", &UI_Flow::_rtFlow);
    f.Add("_rtBegin", &UI_Flow::_rtBegin);
    f.Add("_rtEnd", &UI_Flow::_rtEnd);
    f.Add("_bIsHor", &UI_Flow::_bIsHor);
    f.Add("_time", &UI_Flow::_time);
}
