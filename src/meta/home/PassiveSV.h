#pragma once
// The home screen's pager: three pages side by side on one content rect,
// driven by taps on the tab bar and by the pages' swipe inputs, never by the
// scroll view's own dragging.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace eng {
class ComponentFields;
}

class PassiveSV : public eng::Component {
  public:
    const char* TypeName() const override { return "PassiveSV"; }
    static constexpr float kWidth = 720.0f;
    static constexpr int kTotal = 3;
    static constexpr float kAnimTime = 0.2f;

    eng::Event<int> SelectionChangedEvent;
    eng::Event<float> PositionChangedEvent;

    void Init(int index) { AnimScroll(index, false); }
    void AnimScroll(int newIndex, bool anim);
    void ScrollToPre();
    void ScrollToNext();
    void KillMoveTween();

    int index() const { return m_Index; }
    float horizontalNormalizedPosition() const { return _horPosition; }
    void SetHorizontalNormalizedPosition(float position);
    bool IsScrolling() const { return m_moveTween && m_moveTween->IsActive(); }

    // Where the page `index` sits on the 0..1 scale.
    static float PagePosition(int index) { return index * 0.5f; }
    // The content's x for a position (page 0 at 0, page 2 at -1440).
    static float ContentX(float position) { return -position * 2 * kWidth; }

    static void Describe(eng::ComponentFields& f);

  private:
    int m_Index = 0;
    float _horPosition = 0;
    eng::TweenPtr m_moveTween;
};
