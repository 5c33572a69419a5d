#pragma once
// A scroll view: drags move its content inside the viewport, with inertia
// after release and an elastic pull back past the ends (or a hard clamp).
// Normalized positions run 0..1: horizontal 0 = left edge shown, vertical
// 0 = bottom edge shown. Subclasses extend the press, release, move and
// drag handlers; a drag along an axis the view does not scroll is declined
// so an enclosing view (a pager) can take it.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ComponentFields;
class Scrollbar;

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerMoveHandler,
                   public IDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    const char* TypeName() const override { return "ScrollRect"; }

    RectTransform* content() const { return content_; }
    void SetContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const;  // its own rect unless one is set
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    // Raised in the late step when the content moved, with the normalized position.
    Event<Vec2> onValueChanged;

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerMove(PointerEventData&) override {}
    bool OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // Advances inertia and elasticity by dt (LateUpdate uses the frame's real time).
    void Step(float dt);

    static void Describe(ComponentFields& f);

  protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    void SetNormalized(int axis, float value);
    void UpdateScrollbars();

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    Scrollbar* horizontalScrollbar_ = nullptr;
    Scrollbar* verticalScrollbar_ = nullptr;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool hasPrev_ = false;
    Weak<Scrollbar> hLinked_, vLinked_;  // what OnEnable listened to
    EventToken hToken_ = 0, vToken_ = 0;
};

}  // namespace eng
