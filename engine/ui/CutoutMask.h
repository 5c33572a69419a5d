#pragma once
// Dims everything but one rectangle (a guide's spotlight): draws its colour
// over its own rect except the hole, and takes hits only outside the hole so
// a tap in the hole reaches what lies below.
#include "engine/ui/Graphic.h"

namespace eng {

class ComponentFields;

class CutoutMask : public Graphic {
  public:
    CutoutMask() { color_ = {0, 0, 0, 0.6f}; }
    const char* TypeName() const override { return "CutoutMask"; }

    // The hole follows this rect when set, else it is holeRect (local units).
    RectTransform* target() const { return target_; }
    void SetTarget(RectTransform* t) { target_ = t; }
    void SetHoleRect(Rect r) { holeRect_ = r, target_ = nullptr; }
    Rect HoleInLocalSpace() const;

    void Paint(UIPainter& painter, const Mat4& world, const Rect& rect) override;
    bool Hit(Vec2 local, const Rect& rect) const override;

    static void Describe(ComponentFields& f);

  private:
    RectTransform* target_ = nullptr;
    Rect holeRect_;
};

}  // namespace eng
