/*
 * Holds the pager's position on a 0..1 scale and moves the content to match. Jumps, animations and
 * finger drags all pass through SetHorizontalNormalizedPosition, so PositionChangedEvent is raised
 * at each step of an animation too.
 */
#include "meta/home/PassiveSV.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

void PassiveSV::SetHorizontalNormalizedPosition(float position) {
    _horPosition = std::clamp(position, 0.0f, 1.0f);
    if (auto* rt = dynamic_cast<eng::RectTransform*>(transform())) {
        eng::Vec2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({ContentX(_horPosition), p.y});
    }
    PositionChangedEvent.Raise(_horPosition);
}

void PassiveSV::AnimScroll(int newIndex, bool anim) {
    // Stored unchecked, while the position is clamped, so callers must pass 0 to 2.
    m_Index = newIndex;
    if (anim) {
        KillMoveTween();
        m_moveTween = eng::Tween::To<float>([this] { return _horPosition; },
                                            [this](float v) { SetHorizontalNormalizedPosition(v); },
                                            PagePosition(newIndex), kAnimTime)
                          ->SetTarget(this);
    } else {
        SetHorizontalNormalizedPosition(PagePosition(newIndex));
    }
    // Raised as the animation starts, not when it ends, and also when the index is the same as
    // before.
    SelectionChangedEvent.Raise(m_Index);
}

void PassiveSV::ScrollToPre() {
    if (m_Index > 0) AnimScroll(m_Index - 1, true);
}

void PassiveSV::ScrollToNext() {
    if (m_Index <= 1) AnimScroll(m_Index + 1, true);
}

void PassiveSV::KillMoveTween() {
    if (m_moveTween && m_moveTween->IsActive()) m_moveTween->Kill(true);
    m_moveTween.reset();
}

void PassiveSV::Describe(eng::ComponentFields&) {}
