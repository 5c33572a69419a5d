#pragma once
// The swipe on one home page: follows a mostly horizontal finger with the
// pager and, on release, turns to the neighbour page or snaps back.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace eng {
class ComponentFields;
}
class PassiveSV;

class HorMoveInput : public eng::Component, public eng::IDragHandler {
  public:
    const char* TypeName() const override { return "HorMoveInput"; }
    static constexpr float kThreshold = 160.0f;

    eng::Event<int> MoveToPrePageEvent;
    eng::Event<int> MoveToNextPageEvent;
    eng::Event<int> MoveHoldEvent;
    eng::Event<float> MovePositionEvent;

    void Init(PassiveSV* passiveSV, int pageIndex);
    int pageIndex() const { return m_pageIndex; }

    bool OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void OnProcessPosition(float offset);

    static float GetAbsOffset(float offset);
    // A drag follows the finger only while it is more horizontal than vertical.
    static bool IsHorizontal(eng::Vec2 d) { return d.x * d.x > d.y * d.y; }
    enum class Release { Hold, ToPre, ToNext };
    static Release ReleaseOf(eng::Vec2 d);
    // The pager position while dragging page `pageIndex` by x, or none when
    // the page ignores that direction; throws for a page it does not know.
    static std::optional<float> PositionFor(int pageIndex, float x);

    static void Describe(eng::ComponentFields& f);

  private:
    eng::Vec2 m_beginPos;
    bool m_draging = false;
    PassiveSV* m_passiveSV = nullptr;
    int m_pageIndex = 0;
    bool m_wired = false;
};
