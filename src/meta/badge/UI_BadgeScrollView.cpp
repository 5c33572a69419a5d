/*
 * Hands each pointer event to the base ScrollRect first and raises its own event afterwards, so
 * listeners run once the scrolling has handled it.
 */
#include "meta/badge/UI_BadgeScrollView.h"

void UI_BadgeScrollView::OnPointerDown(eng::PointerEventData& e) {
    eng::ScrollRect::OnPointerDown(e);
    OnTouchBeginEvent.Raise();
}

bool UI_BadgeScrollView::OnBeginDrag(eng::PointerEventData& e) {
    const bool taken = eng::ScrollRect::OnBeginDrag(e);
    // Raised even when the base did not take the drag.
    OnBeginDragEvent.Raise();
    return taken;
}

void UI_BadgeScrollView::OnEndDrag(eng::PointerEventData& e) {
    eng::ScrollRect::OnEndDrag(e);
    OnEndDragEvent.Raise();
}
