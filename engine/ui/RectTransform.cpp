/*
 * Works out a rectangle and a local position from anchors, pivot, size delta and the parent's
 * rectangle. Refresh caches the rectangles and redoes them only when the shared layout stamp has
 * moved, so code here that changes a size goes through SetSizeDelta, which moves it. The position
 * is computed on every call from the current anchored position, which is why that field can change
 * without touching the stamp.
 */
#include "engine/ui/RectTransform.h"

namespace eng {

void RectTransform::Refresh() const {
    if (stamp_ == layoutStamp_) return;
    // Asking the parent for its rect refreshes it first, and so on up the chain; a plain transform
    // counts as an empty rectangle.
    auto* p = dynamic_cast<RectTransform*>(parent());
    parentRect_ = p ? p->rect() : Rect{};
    // With a parent 400 wide, anchors 0 to 1 and a delta of -20 the width is 380; with equal
    // anchors the delta is the whole size.
    Vec2 size{parentRect_.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parentRect_.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    stamp_ = layoutStamp_;
}

const Rect& RectTransform::ParentRect() const {
    Refresh();
    return parentRect_;
}

Rect RectTransform::rect() const {
    Refresh();
    return rect_;
}

Vec3 RectTransform::localPosition() const {
    const Rect& pr = ParentRect();
    Vec2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {pr.x + pr.width * anchor.x + anchoredPosition_.x,
            pr.y + pr.height * anchor.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(const Vec3& p) {
    Vec3 now = localPosition();
    // Shifts by the difference, so the anchors stay as they are.
    anchoredPosition_ += Vec2{p.x - now.x, p.y - now.y};
    localPosition_.z = p.z;
}

Mat4 RectTransform::LocalMatrix() const {
    return Mat4::TRS(localPosition(), localRotation_, localScale_);
}

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    SetSizeDelta(sizeDelta_ - d);
    // Keeps the upper-right corner still: with pivot 0.5 and d = 10 the width shrinks by 10 and
    // the pivot moves 5.
    anchoredPosition_ += Mul(d, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    SetSizeDelta(sizeDelta_ + d);
    anchoredPosition_ += Mul(d, pivot_);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    anchoredPosition_ = {0, 0};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect& pr = ParentRect();
    // The size formula of Refresh solved for the delta.
    SetSizeDelta({size.x - pr.width * (anchorMax_.x - anchorMin_.x),
                  size.y - pr.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Mat4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

}  // namespace eng
