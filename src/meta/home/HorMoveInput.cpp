/*
 * Turns a finger's drag on one page into pager movement. While dragging, OnDrag raises
 * MovePositionEvent and PositionFor maps the offset to a pager position; on release, ReleaseOf
 * picks one of three events, whose handlers call AnimScroll. Init must run first, as it adds those
 * handlers and sets the pager and the page index.
 */
#include "meta/home/HorMoveInput.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "meta/home/PassiveSV.h"

void HorMoveInput::Init(PassiveSV* passiveSV, int pageIndex) {
    m_passiveSV = passiveSV;
    m_pageIndex = pageIndex;
    if (m_wired) return;  // a second Init re-targets without doubling the handlers
    m_wired = true;
    MoveToPrePageEvent.Add([this](int i) {
        // A swipe back from page 0 asks for page -1, which stops here; at the other end page 3
        // fails the kTotal test below.
        if (i >= 0 && m_passiveSV) m_passiveSV->AnimScroll(i, true);
    });
    MoveToNextPageEvent.Add([this](int i) {
        if (i < PassiveSV::kTotal && m_passiveSV) m_passiveSV->AnimScroll(i, true);
    });
    MoveHoldEvent.Add([this](int i) {
        if (m_passiveSV) m_passiveSV->AnimScroll(i, true);
    });
    MovePositionEvent.Add([this](float x) { OnProcessPosition(x); });
}

bool HorMoveInput::OnBeginDrag(eng::PointerEventData& e) {
    m_draging = true;
    m_beginPos = e.position;
    return true;
}

void HorMoveInput::OnDrag(eng::PointerEventData& e) {
    eng::Vec2 d = e.position - m_beginPos;
    if (IsHorizontal(d)) MovePositionEvent.Raise(d.x);
}

void HorMoveInput::OnEndDrag(eng::PointerEventData& e) {
    if (!m_draging) return;
    switch (ReleaseOf(e.position - m_beginPos)) {
        case Release::ToPre:
            MoveToPrePageEvent.Raise(m_pageIndex - 1);
            break;
        case Release::ToNext:
            MoveToNextPageEvent.Raise(m_pageIndex + 1);
            break;
        case Release::Hold:
            MoveHoldEvent.Raise(m_pageIndex);
            break;
    }
    m_draging = false;
}

// A turn needs 160 or more: (200, 50) turns back, (-160, 10) turns on, and (200, 250) holds
// because it is more vertical than horizontal.
HorMoveInput::Release HorMoveInput::ReleaseOf(eng::Vec2 d) {
    if (IsHorizontal(d) && std::fabs(d.x) >= kThreshold)
        return d.x > 0 ? Release::ToPre : Release::ToNext;
    return Release::Hold;
}

float HorMoveInput::GetAbsOffset(float offset) {
    return std::fabs(offset) / PassiveSV::kWidth * 0.5f;
}

// A drag to the right uncovers the page before, so the position falls. On page 1, x = 360 gives a
// = 360 / 720 * 0.5 = 0.25 and the position 0.25, while x = -360 gives 0.75. The end pages return
// none for a drag past the end.
std::optional<float> HorMoveInput::PositionFor(int pageIndex, float x) {
    float a = GetAbsOffset(x);
    switch (pageIndex) {
        case 0:
            return x > 0 ? std::nullopt : std::optional<float>(a);
        case 1:
            return x > 0 ? 0.5f - a : 0.5f + a;
        case 2:
            return x < 0 ? std::nullopt : std::optional<float>(1 - a);
        default:
            throw std::logic_error(eng::StrFormat("==> error pageIndex:{0}", pageIndex));
    }
}

void HorMoveInput::OnProcessPosition(float offset) {
    if (auto p = PositionFor(m_pageIndex, offset); p && m_passiveSV)
        m_passiveSV->SetHorizontalNormalizedPosition(*p);
}

void HorMoveInput::Describe(eng::ComponentFields&) {}
