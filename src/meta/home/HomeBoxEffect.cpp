/*
 * Plays one reward label's animation as a single tween sequence on its own transform.
 * PlayJumpToAnim turns both world points into the parent's space, hides and shrinks the label,
 * then chains the pop, squash, spring and jump. The end of the sequence runs the caller's
 * callback, hides the label and starts the delay that destroys the object.
 */
#include "meta/home/HomeBoxEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void HomeBoxEffect::Awake() {
    RT = dynamic_cast<eng::RectTransform*>(transform());
}

void HomeBoxEffect::Init(eng::SpritePtr icon, const std::string& text) {
    if (m_imgIcon) {
        m_imgIcon->gameObject()->SetActive(icon != nullptr);
        if (icon) m_imgIcon->SetSprite(std::move(icon));
    }
    if (m_lbCount) m_lbCount->SetText(text);
}

// An end at (200, -300) gives s (0, 50), c1 (0, 150), c2 (200, -200) and e (200, -300).
HomeBoxEffect::Curve HomeBoxEffect::CurveTo(eng::Vec2 end) {
    const eng::Vec2 s{0, kHopHeight};
    return {s, s + eng::Vec2{0, kHandle}, end + eng::Vec2{0, kHandle}, end};
}

void HomeBoxEffect::SetAlpha(float a) {
    if (m_cg0) m_cg0->alpha = a;
}

void HomeBoxEffect::PlayJumpToAnim(eng::Vec3 begin, eng::Vec3 end, std::function<void()> callback) {
    eng::Transform* t = transform();
    eng::Transform* parent = t->parent();
    const eng::Vec3 b = parent ? parent->InverseTransformPoint(begin) : begin;
    const eng::Vec3 e3 = parent ? parent->InverseTransformPoint(end) : end;
    SetAlpha(0);
    t->SetLocalPosition({b.x, b.y, t->localPosition().z});
    t->SetLocalScale({0, 0, 1});
    const Curve c = CurveTo({e3.x, e3.y});

    auto fade = eng::Tween::To<float>([this] { return m_cg0 ? m_cg0->alpha : 1.0f; },
                                      [this](float a) { SetAlpha(a); }, 1.0f, kFadeIn);
    auto along = eng::Tween::To<float>([] { return 0.0f; },
                                       [t, c](float p) {
                                           eng::Vec2 q = eng::BezierPoint(c.s, c.c1, c.c2, c.e, p);
                                           t->SetLocalPosition({q.x, q.y, t->localPosition().z});
                                       },
                                       1.0f, kJump);
    // Append starts after what came before, Join together with the last Append. The pop ends at
    // 0.3 s and the squash at 0.45 s; spring and jump start there together, so the longer jump
    // ends at 1.45 s, which is what Duration() returns.
    auto s = eng::Tween::Sequence();
    s->Append(fade->SetTarget(this));
    s->Join(eng::DOScale(t, 1.0f, kPop)->SetEase(eng::Ease::OutBack));
    // Relative to the start: from the parent's origin the hop ends at (0, 50), the curve's own
    // start.
    s->Join(eng::DOLocalMoveY(t, kHopHeight, kHop)->SetRelative());
    s->Append(eng::DOScale(t, eng::Vec3{1, 0.3f, 1}, kSquash)->SetEase(eng::Ease::InCubic));
    s->Append(eng::DOScale(t, 1.0f, kSpring)->SetEase(eng::Ease::OutBack));
    s->Join(along->SetTarget(this));
    s->SetTarget(this);
    // The callback runs while the label is still visible; the object outlives it by kRemoveAfter.
    s->OnComplete([this, callback = std::move(callback)] {
        if (callback) callback();
        SetAlpha(0);
        eng::GameObject* g = gameObject();
        eng::Tween::Delay(kRemoveAfter, [g] { eng::Engine::Destroy(g); })->SetTarget(this);
    });
}

void HomeBoxEffect::Describe(eng::ComponentFields& f) {
    f.Add("m_imgIcon", &HomeBoxEffect::m_imgIcon);
    f.Add("m_lbCount", &HomeBoxEffect::m_lbCount);
    f.Add("m_cg0", &HomeBoxEffect::m_cg0);
}
