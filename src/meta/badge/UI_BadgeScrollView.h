#pragma once
// The pass list's scroll view: the same scrolling, and events for the
// panel (a drag that starts hides the box previews).
#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

class UI_BadgeScrollView : public eng::ScrollRect {
  public:
    const char* TypeName() const override { return "UI_BadgeScrollView"; }

    void OnPointerDown(eng::PointerEventData& e) override;
    bool OnBeginDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    eng::Event<> OnBeginDragEvent, OnEndDragEvent, OnTouchBeginEvent;
    static void Describe(eng::ComponentFields& f) { eng::ScrollRect::Describe(f); }
};
