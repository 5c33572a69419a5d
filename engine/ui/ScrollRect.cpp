/*
 * Moves a content rectangle under a viewport by changing its anchored position, driven by drags,
 * linked scrollbars and a step in each late update. ViewBounds and ContentBounds put both
 * rectangles in the viewport's space, and CalculateOffset turns them into the correction that
 * closes a gap at an edge; dragging, springing back and clamping build on it. While a drag sets
 * the position, Step measures its speed, and after release Step carries on with it. Step also
 * compares the position with the last one it saw, to update the scrollbars and raise
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace eng {

namespace {

// Softens a pull past the end: the result keeps the sign of over and approaches viewSize without
// reaching it. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring; speed carries over between calls, so the caller must
// keep it. dt must be above 0, since it divides below.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target: it lands exactly there with speed 0, so the spring
    // does not swing to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}

float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}

}  // namespace

// Null when no viewport is set and the object has a plain transform; the bounds are then empty.
RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_ : dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* v = viewport();
    if (!content_ || !v) return {};
    Vec3 c[4];
    content_->GetWorldCorners(c);
    Mat4 toView = v->worldToLocalMatrix();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // Takes the box around all four corners, so scaled or rotated content is measured as it
    // appears in the view.
    for (const Vec3& w : c) {
        Vec3 p = toView.MultiplyPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view scrolls as if it filled it, around its pivot.
    Bounds b{lo, hi};
    Bounds view = ViewBounds();
    Vec2 pivot = content_->pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view 300 high, content 100 high and pivot y 1, the extra 200 all goes below, so
        // the content rests at the top.
        float extra = Axis(view.size(), a) - Axis(b.size(), a);
        if (extra > 0) {
            Axis(b.min, a) -= extra * Axis(pivot, a);
            Axis(b.max, a) += extra * (1 - Axis(pivot, a));
        }
    }
    return b;
}

// How far the content must still move, after a move by delta, to leave no gap in the view; 0 on an
// axis that is covered or not scrolled. With a view from 0 to 300 and content from 20 to 620, x
// gives -20. ContentBounds is at least as large as the view, so the two edges of an axis do not
// both need closing.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 lo = content.min + delta, hi = content.max + delta;
    if (horizontal) {
        if (lo.x > view.min.x)
            offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x)
            offset.x = view.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < view.max.y)
            offset.y = view.max.y - hi.y;
        else if (lo.y > view.min.y)
            offset.y = view.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content_) return;
    Vec2 now = content_->anchoredPosition();
    // An axis that does not scroll keeps its position, whatever the caller computed.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    content_->SetAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(content.size(), a) - Axis(view.size(), a);
        // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
        // other.
        if (hidden <= 0.001f) {
            Axis(out, a) = Axis(view.min, a) > Axis(content.min, a) + 0.001f ? 1.0f : 0.0f;
            continue;
        }
        // With content 1000 wide, a view of 300 and the content's left edge 350 before the view's,
        // this is 350 / 700 = 0.5. Content pulled past an end gives values outside 0..1.
        Axis(out, a) = (Axis(view.min, a) - Axis(content.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content_) return;
    Bounds view = ViewBounds(), content = ContentBounds();
    float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
    // The formula of normalizedPosition solved for the content's lower edge.
    float wantMin = Axis(view.min, axis) - value * hidden;
    float move = wantMin - Axis(content.min, axis);
    if (std::fabs(move) < 0.0001f) return;
    Vec2 pos = content_->anchoredPosition();
    // Content offsets live in the content's parent space; views here are unscaled.
    Axis(pos, axis) += move;
    content_->SetAnchoredPosition(pos);
    // Stops inertia on this axis, which would otherwise carry the content away from the position
    // just set.
    Axis(velocity_, axis) = 0;
    UpdateScrollbars();
}

// Returning false declines the drag and leaves the state untouched.
bool ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content_ || !IsInteractableInHierarchy(gameObject())) return false;
    Vec2 d = e.position - e.pressPosition;
    // Mostly along an axis this view does not scroll: someone above may want it.
    if (!horizontal && std::fabs(d.x) > std::fabs(d.y)) return false;
    if (!vertical && std::fabs(d.y) > std::fabs(d.x)) return false;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    // Measured from the press, not from where the drag was recognised, so the content also covers
    // the distance moved in between.
    canvas->ScreenToLocal(*viewport(), e.pressPosition, pointerStart_);
    contentStart_ = content_->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
    return true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content_) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return;
    Vec2 local;
    canvas->ScreenToLocal(*viewport(), e.position, local);
    // Worked out from the start of the drag each time, so rounding and edge corrections do not add
    // up over many moves.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    // CalculateOffset wants a move relative to where the content is now, hence the subtraction.
    Vec2 offset = CalculateOffset(pos - content_->anchoredPosition());
    pos += offset;
    // pos now sits exactly at the end. The offset points back inwards, so subtracting its softened
    // size lets the content out again by part of the pull: 100 too far in a view of 200 shows as
    // about 43.
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    Step(Time::unscaledDeltaTime());
}

void ScrollRect::OnEnable() {
    // Dragging a linked scrollbar moves the view.
    Weak<ScrollRect> self(this);
    // Remembers which scrollbars were listened to, weakly, so OnDisable removes the tokens from
    // those even if the fields have changed since, and skips one that is gone.
    hLinked_ = horizontalScrollbar_;
    vLinked_ = verticalScrollbar_;
    if (horizontalScrollbar_)
        hToken_ = horizontalScrollbar_->onValueChanged.Add([self](float v) {
            if (ScrollRect* s = self.Get()) s->SetHorizontalNormalizedPosition(v);
        });
    if (verticalScrollbar_)
        vToken_ = verticalScrollbar_->onValueChanged.Add([self](float v) {
            if (ScrollRect* s = self.Get()) s->SetVerticalNormalizedPosition(v);
        });
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    if (Scrollbar* h = hLinked_.Get()) h->onValueChanged.Remove(hToken_);
    if (Scrollbar* v = vLinked_.Get()) v->onValueChanged.Remove(vToken_);
    hToken_ = vToken_ = 0;
}

void ScrollRect::Step(float dt) {
    if (!content_) return;
    // Taken before anything moves; it tells each axis below whether it springs back or glides.
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = content_->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Past an end the spring replaces inertia on that axis, starting from the speed the
            // content arrived with; the other axis goes on gliding.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity_, a);
                Axis(pos, a) =
                    SmoothDamp(Axis(pos, a), Axis(pos, a) + Axis(offset, a), speed, elasticity, dt);
                // Under one unit a second counts as stopped, so the movement ends instead of
                // creeping on.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity_, a) = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135 a speed of 200 falls to 27.
                Axis(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity_, a)) < 1) Axis(velocity_, a) = 0;
                Axis(pos, a) += Axis(velocity_, a) * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        // Inertia may have run past the end within this step, so the new position is corrected
        // before it is applied.
        if (movementType == MovementType::Clamped)
            pos += CalculateOffset(pos - content_->anchoredPosition());
        SetContentPosition(pos);
    }
    Vec2 now = content_->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vec2 v = (now - prevPosition_) / dt;
        // Blends towards the latest speed, so one uneven frame does not decide the throw: a frame
        // of 0.02 s counts for 0.2, one of 0.1 s or longer replaces the old value.
        velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    // The first step only records the position and sets the scrollbars; with nothing to compare
    // against, it raises no event.
    if (!hasPrev_ || now != prevPosition_) {
        UpdateScrollbars();
        if (hasPrev_) onValueChanged.Raise(normalizedPosition());
        prevPosition_ = now;
        hasPrev_ = true;
    }
}

void ScrollRect::UpdateScrollbars() {
    Vec2 n = normalizedPosition();
    Bounds view = ViewBounds(), content = ContentBounds();
    if (horizontalScrollbar_) {
        // The handle covers the visible share: a view of 300 over content of 1000 gives 0.3.
        horizontalScrollbar_->SetSize(content.size().x > 0 ? view.size().x / content.size().x : 1);
        // Set without notifying, or the scrollbar's listener would move the content in return.
        horizontalScrollbar_->SetValue(n.x, false);
    }
    if (verticalScrollbar_) {
        verticalScrollbar_->SetSize(content.size().y > 0 ? view.size().y / content.size().y : 1);
        verticalScrollbar_->SetValue(n.y, false);
    }
}

void ScrollRect::Describe(ComponentFields& f) {
    f.Add("content", &ScrollRect::content_);
    f.Add("viewport", &ScrollRect::viewport_);
    f.Add("horizontal", &ScrollRect::horizontal);
    f.Add("vertical", &ScrollRect::vertical);
    f.Enum("movementType", &ScrollRect::movementType, {"Unrestricted", "Elastic", "Clamped"});
    f.Add("elasticity", &ScrollRect::elasticity);
    f.Add("inertia", &ScrollRect::inertia);
    f.Add("decelerationRate", &ScrollRect::decelerationRate);
    f.Add("horizontalScrollbar", &ScrollRect::horizontalScrollbar_);
    f.Add("verticalScrollbar", &ScrollRect::verticalScrollbar_);
}

}  // namespace eng
