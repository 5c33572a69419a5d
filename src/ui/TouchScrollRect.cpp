/*
 * A press records its start point in canvas units, and each pointer move compares the sideways
 * distance with the swipe limit. Past it the page view turns a page, while shorter moves are left
 * to ordinary dragging.
 */
#include "ui/TouchScrollRect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/UI_PageView1.h"

eng::Vec2 TouchScrollRect::ToCanvas(eng::Vec2 screen) const {
    eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void TouchScrollRect::OnPointerDown(eng::PointerEventData& e) {
    _touchDownPos = ToCanvas(e.position);
    _touchDown = true;
}

void TouchScrollRect::OnPointerUp(eng::PointerEventData&) {
    _touchDown = false;
}

bool TouchScrollRect::OnBeginDrag(eng::PointerEventData& e) {
    if (!_pageView || _pageView->IsAniming()) return false;
    return ScrollRect::OnBeginDrag(e);
}

void TouchScrollRect::OnDrag(eng::PointerEventData& e) {
    if (_touchDown) ScrollRect::OnDrag(e);
}

void TouchScrollRect::OnPointerMove(eng::PointerEventData& e) {
    if (!_touchDown) return;
    const float dx = ToCanvas(e.position).x - _touchDownPos.x;
    // Exactly 100 units is not yet a swipe. A press at x = 400 that reaches 290 gives -110 and
    // moves to the next page.
    if (dx <= kSwipeDistance && dx >= -kSwipeDistance) return;
    StopMovement();
    _userProcessed = true;
    // Ending the press here keeps one gesture from turning a second page and makes OnDrag ignore
    // the rest of it.
    _touchDown = false;
    if (_pageView) {
        if (dx > 0)
            _pageView->MovePrev();
        else
            _pageView->MoveNext();
        _pageView->HideIndicator();
    }
}

void TouchScrollRect::Describe(eng::ComponentFields& f) {
    eng::ScrollRect::Describe(f);
}
