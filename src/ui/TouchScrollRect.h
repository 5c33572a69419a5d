#pragma once
// The carousel's scroll view: it follows the finger only while pressed and
// while its page view is not moving, and a sideways swipe of more than 100
// canvas units turns the page view's page once (and stops it turning by
// itself for good).
#include "engine/ui/ScrollRect.h"

class UI_PageView1;

class TouchScrollRect : public eng::ScrollRect {
  public:
    const char* TypeName() const override { return "TouchScrollRect"; }
    static constexpr float kSwipeDistance = 100.0f;

    void Init(UI_PageView1* pageView) { _pageView = pageView; }
    bool userProcessed() const { return _userProcessed; }
    bool IsTouchDown() const { return _touchDown; }

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerMove(eng::PointerEventData& e) override;
    bool OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    static void Describe(eng::ComponentFields& f);

  private:
    // A screen point in canvas units (screen pixels without a canvas).
    eng::Vec2 ToCanvas(eng::Vec2 screen) const;

    UI_PageView1* _pageView = nullptr;
    bool _userProcessed = false;
    eng::Vec2 _touchDownPos;
    bool _touchDown = false;
};
