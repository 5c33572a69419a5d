/*
 * Two draggable controls that show their value by moving anchors of child rectangles, so layout
 * places the parts at any size. Pointer positions become a fraction of the control's own rectangle
 * in Along, then a value in SetValue, which calls Show and raises the event. The slider jumps to
 * the pointer, while the scrollbar moves by the distance dragged since the press.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
// Where a screen point lies along a rect, 0..1.
float Along(const Component& c, Vec2 screen, bool vertical) {
    auto* rt = dynamic_cast<RectTransform*>(c.transform());
    Canvas* canvas = c.gameObject()->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return 0;
    Vec2 local;
    canvas->ScreenToLocal(*rt, screen, local);
    Rect r = rt->rect();
    // Held to 0..1, so a pointer beyond an end counts as being on it.
    return vertical ? Clamp01(InverseLerp(r.y, r.y + r.height, local.y))
                    : Clamp01(InverseLerp(r.x, r.x + r.width, local.x));
}
}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    // value_ can be filled in through Describe without passing SetValue, so the parts are placed
    // once here.
    Show();
}

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs its bounds in order; sorting them allows a minValue above maxValue, which
    // reverses the slider.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Stops repeats: with whole numbers, a drag from 2.1 to 2.4 rounds to 2 both times and raises
    // nothing the second time.
    if (v == value_) return;
    value_ = v;
    Show();
    if (notify) onValueChanged.Raise(v);
}

float Slider::normalizedValue() const {
    return Clamp01(InverseLerp(minValue, maxValue, value_));
}

void Slider::Show() {
    float n = normalizedValue();
    bool vert = direction == Direction::BottomToTop;
    // Only the far anchor moves, so the fill stretches from its fixed near one: 3 in a range of 0
    // to 10 puts it at 0.3.
    if (fillRect_) {
        Vec2 max = fillRect_->anchorMax();
        (vert ? max.y : max.x) = n;
        fillRect_->SetAnchorMax(max);
    }
    if (handleRect_) {
        // Both anchors meet at the value, so along this axis the handle keeps the size its size
        // delta gives it.
        Vec2 lo = handleRect_->anchorMin(), hi = handleRect_->anchorMax();
        (vert ? lo.y : lo.x) = n;
        (vert ? hi.y : hi.x) = n;
        handleRect_->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    SetValue(Lerp(minValue, maxValue, Along(*this, screen, direction == Direction::BottomToTop)));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

bool Slider::OnBeginDrag(PointerEventData& e) {
    // Declined when not interactable, while SetFromPointer checks again in case that changes
    // during the drag.
    if (!IsInteractable()) return false;
    SetFromPointer(e.position);
    return true;
}

void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::Describe(ComponentFields& f) {
    Selectable::Describe(f);
    f.Add("value", &Slider::value_);
    f.Add("minValue", &Slider::minValue);
    f.Add("maxValue", &Slider::maxValue);
    f.Add("wholeNumbers", &Slider::wholeNumbers);
    f.Enum("direction", &Slider::direction, {"LeftToRight", "BottomToTop"});
    f.Add("fillRect", &Slider::fillRect_);
    f.Add("handleRect", &Slider::handleRect_);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    Show();
}

void Scrollbar::SetValue(float v, bool notify) {
    v = Clamp01(v);
    if (v == value_) return;
    value_ = v;
    Show();
    if (notify) onValueChanged.Raise(v);
}

// Changes only the handle's length; the value stays and no event is raised.
void Scrollbar::SetSize(float s) {
    size_ = Clamp01(s);
    Show();
}

void Scrollbar::Show() {
    if (!handleRect_) return;
    bool vert = direction == Direction::BottomToTop;
    // The handle travels over the track it does not cover: size 0.2 and value 0.5 span 0.4 to 0.6,
    // and value 1 spans 0.8 to 1.
    float lo = value_ * (1 - size_), hi = lo + size_;
    Vec2 amin = handleRect_->anchorMin(), amax = handleRect_->anchorMax();
    (vert ? amin.y : amin.x) = lo;
    (vert ? amax.y : amax.x) = hi;
    handleRect_->SetAnchors(amin, amax);
}

bool Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!IsInteractable()) return false;
    // The press point and the value at that moment are kept, so the handle does not jump to the
    // pointer.
    dragStart_ = e.pressPosition;
    valueStart_ = value_;
    return true;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    bool vert = direction == Direction::BottomToTop;
    float a = Along(*this, e.position, vert), b = Along(*this, dragStart_, vert);
    // Divides by the free track so the handle keeps up with the pointer: at size 0.2, a drag over
    // 0.4 of the track changes the value by 0.5. A full-size handle has no free track, and the
    // division would be by 0.
    if (size_ < 1) SetValue(valueStart_ + (a - b) / (1 - size_));
}

void Scrollbar::Describe(ComponentFields& f) {
    Selectable::Describe(f);
    f.Add("value", &Scrollbar::value_);
    f.Add("size", &Scrollbar::size_);
    f.Enum("direction", &Scrollbar::direction, {"LeftToRight", "BottomToTop"});
    f.Add("handleRect", &Scrollbar::handleRect_);
}

}  // namespace eng
