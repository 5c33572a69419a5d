#pragma once
// The root of a UI tree. Its scaler fits the reference resolution to the
// screen, matching the width (0) or the height (1) or a blend between; its
// "UI camera" is the mapping between canvas world space (screen pixels, y
// up, origin at the lower left) and the screen. Children draw and take
// hits in sibling order: a later sibling lies over an earlier one.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ComponentFields;
class Display;
class GameObject;
class Graphic;
class UIPainter;

class Canvas : public Component {
  public:
    const char* TypeName() const override { return "Canvas"; }
    Canvas();
    ~Canvas() override;

    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    // Scale for a screen: 2^lerp(log2(w / refW), log2(h / refH), match).
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);
    float scaleFactor() const { return scale_; }
    // Fits the root rect to the screen (drawing and hit tests do it first).
    void Refresh();
    Vec2 size() const;  // in canvas units

    // preparing: start the rasters the paint will ask for, draw nothing.
    void Draw(UIPainter& painter, bool preparing = false);
    // The topmost graphic under a screen point that takes hits, or null.
    Graphic* Raycast(Vec2 screen);

    // Conversions through the UI camera.
    Vec3 ScreenToWorld(Vec2 screen) const { return {screen.x, screen.y, 0}; }
    Vec2 WorldToScreen(const Vec3& world) const { return {world.x, world.y}; }
    bool ScreenToLocal(const RectTransform& rt, Vec2 screen, Vec2& local) const;
    // Canvas units from the top-left corner (how scripts and dumps name points).
    Vec2 CanvasToScreen(Vec2 topLeft) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;

    // Screen size in pixels: the main display's, else the one set here.
    static Vec2 ScreenSize();
    static void SetFallbackScreenSize(Vec2 s) { fallbackScreen_ = s; }

    // Root canvases by sorting order (later draws over earlier).
    static std::vector<Canvas*> All();
    // The topmost canvas under a point that has a hit there, and the graphic.
    static Graphic* RaycastAll(Vec2 screen, Canvas** canvasOut = nullptr);
    static void DrawAll(Display& display);

    static void Describe(ComponentFields& f);

  protected:
    // Sized at once, so layouts built in the same frame read real rects.
    void Awake() override { Refresh(); }

  private:
    Vec2 reference_{720, 1280};
    float match_ = 0;
    int sortingOrder_ = 0;
    float scale_ = 1;
    static inline Vec2 fallbackScreen_{720, 1280};
};

// A point of the 3D scene as screen pixels (y up) through the main camera;
// none without a camera or behind it. Canvas world points are screen pixels,
// so this is also where a UI effect over a board object starts.
std::optional<Vec2> WorldToScreenThroughMainCamera(const Vec3& world);

// Whether every canvas group above `g` (itself included) lets it take input.
bool IsInteractableInHierarchy(const GameObject* g);

}  // namespace eng
