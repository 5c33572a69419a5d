/*
 * Plays a one-shot tween sequence on an image: OnShow caches its rect and shrinks it to nothing,
 * then PlayAnim grows it, flies it and closes the panel. OnShow has to come first, since PlayAnim
 * returns at once without the cached rect.
 */
#include "ui/UI_ImageFly.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UI_ImageFly::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_img", &UI_ImageFly::_img);
}

void UI_ImageFly::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    if (!_img) return;
    _rt = dynamic_cast<eng::RectTransform*>(_img->transform());
    if (_rt) _rt->SetLocalScale({0, 0, 0});
}

void UI_ImageFly::PlayAnim(eng::SpritePtr sprite, const eng::Vec3& ui_wpos_end) {
    if (!_img || !_rt) return;
    _img->SetSprite(std::move(sprite));
    const eng::Vec2 b = _rt->anchoredPosition();
    const eng::Vec3 local = transform()->InverseTransformPoint(ui_wpos_end);
    const eng::Vec2 e{local.x, local.y};
    eng::Vec2 d = e - b;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Equal end points would divide by zero; a zero direction makes all four curve points coincide
    // instead.
    d = len > 0 ? eng::Vec2{d.x / len, d.y / len} : eng::Vec2{};
    // The direction turned a quarter counter-clockwise: from (0,0) to (300,0) the handles are
    // (0,100) and (300,100).
    const eng::Vec2 n{-d.y, d.x};
    const eng::Vec2 c1 = b + n * 100.0f, c2 = e + n * 100.0f;

    eng::Weak<eng::RectTransform> rt(_rt);
    // Shared by the getter and setter, so the progress outlives this call.
    auto t = std::make_shared<float>(0.0f);
    auto fly =
        eng::Tween::To<float>([t] { return *t; },
                              [t, rt, b, c1, c2, e](const float& v) {
                                  *t = v;
                                  if (rt)
                                      rt->SetAnchoredPosition(eng::BezierPoint(b, c1, c2, e, v));
                              },
                              1.0f, 1.0f);
    fly->SetTarget(_rt);
    auto seq = eng::Tween::Sequence();
    seq->Append(eng::DOScale(_rt, 1.0f, 0.2f));
    seq->AppendInterval(0.1f);
    seq->Append(fly);
    eng::Weak<UI_ImageFly> self(this);
    // Runs after 0.2 + 0.1 + 1 = 1.3 seconds.
    seq->AppendCallback([self] {
        if (self) self->Close();
    });
    seq->SetTarget(this);
}
