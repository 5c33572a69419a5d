#pragma once
// Base of everything a canvas draws (images, text, the cut-out overlay).
// A graphic marked as a ray-cast target takes pointer hits inside its rect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UIPainter;

class Graphic : public Component {
  public:
    const char* TypeName() const override { return "Graphic"; }
    RectTransform* rectTransform() const;

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // world: this object's local-to-world matrix; rect: its local rect.
    virtual void Paint(UIPainter& painter, const Mat4& world, const Rect& rect) = 0;
    // Before the frame's paint: start making what Paint will ask for. At
    // rest: the object is where it will come to rest (a panel being built,
    // before its opening animation), so make what that size needs.
    virtual void Prepare(UIPainter& /*painter*/, const Mat4& /*world*/, const Rect& /*rect*/,
                         bool /*atRest*/) {}
    // Whether a point (local space) inside the rect takes the hit.
    virtual bool Hit(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

  protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

// The corners of a local rect in world space (lower-left, upper-left, upper-right, lower-right).
void WorldCorners(const Mat4& world, const Rect& r, Vec3 out[4]);
// Canvas units to pixels along the x and y axes of a world matrix.
Vec2 PixelScale(const Mat4& world);

}  // namespace eng
