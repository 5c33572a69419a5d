#pragma once
// A transform laid out inside its parent's rectangle. Anchors are fractions
// of the parent rectangle; the anchored position places the pivot relative
// to the anchor reference point; the size delta is what the rectangle adds
// to the anchor span. Units are canvas units, y up (a canvas maps them to
// screen pixels with its scale factor).
#include <cstdint>

#include "engine/core/Transform.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
  public:
    const char* TypeName() const override { return "RectTransform"; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
    void SetAnchors(Vec2 min, Vec2 max) { Set(anchorMin_, min), Set(anchorMax_, max); }
    void SetPivot(Vec2 v) { Set(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

    // Corners relative to the anchor corners (lower-left and upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors 0..1 with both offsets 0: fills the parent.
    void Stretch();

    // This rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    void SetSize(Vec2 size);  // keeps anchors; sets the size delta to match
    float zRotation() const { return localEulerAngles().z; }
    void SetZRotation(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }

    Vec3 localPosition() const override;
    void SetLocalPosition(const Vec3& p) override;
    Mat4 LocalMatrix() const override;

    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;

  protected:
    void ParentChanged() override { ++layoutStamp_; }

  private:
    // The parent's rectangle, or none under a plain transform.
    const Rect& ParentRect() const;
    // A change to any rectangle's size or pivot, or to any parent, moves
    // the stamp on; a rectangle worked out under the current stamp is
    // still right (the canvas walk asks for each one many times a frame,
    // and each asks its parent).
    static inline std::uint64_t layoutStamp_ = 1;
    void Set(Vec2& field, Vec2 v) {
        if (field.x == v.x && field.y == v.y) return;
        field = v;
        ++layoutStamp_;
    }
    void Refresh() const;
    mutable std::uint64_t stamp_ = 0;
    mutable Rect rect_, parentRect_;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace eng
