#pragma once
// The journey map's scroll view: it may be pulled past its ends by at most
// 1% of its range, and stops dead there.
#include "engine/ui/ScrollRect.h"

class JourneyScrollView : public eng::ScrollRect {
  public:
    const char* TypeName() const override { return "JourneyScrollView"; }
    static constexpr float kMaxOverDrag = 0.01f;
    static void Describe(eng::ComponentFields& f) { eng::ScrollRect::Describe(f); }

  protected:
    void LateUpdate() override;
};
