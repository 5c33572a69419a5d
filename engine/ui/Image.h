#pragma once
// A sprite (or a plain colour when there is none) filling the rect: simple,
// sliced (borders kept, middle stretched) or filled (a horizontal, vertical
// or radial part of it, by fill amount).
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class ComponentFields;

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
    const char* TypeName() const override { return "Image"; }

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool c) { fillClockwise_ = c; }
    // The sprite's own size (or 100 x 100 without one).
    Vec2 NativeSize() const;
    void SetNativeSize();

    void Paint(UIPainter& painter, const Mat4& world, const Rect& rect) override;
    // Starts the sprite's raster at the size Paint will draw it.
    void Prepare(UIPainter& painter, const Mat4& world, const Rect& rect, bool atRest) override;

    static void Describe(ComponentFields& f);

  private:
    // The pixel size the sprite is rasterised at for this rect.
    std::pair<int, int> RasterSize(const Mat4& world, const Rect& rect) const;
    void PaintSliced(UIPainter& painter, const Mat4& world, const Rect& rect);
    void PaintFilled(UIPainter& painter, const Mat4& world, const Rect& rect);

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace eng
