/*
 * Tips puts one background object back to its start, then plays a sequence that raises it 320
 * units in kTime seconds, holds it for 0.5 s and hides it, 1.7 s in all. There is no queue: a new
 * message cuts off the one showing.
 */
#include "ui/ToastMgr.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ToastMgr::ToastMgr() {
    // Throws before sInstance is touched, so the first instance stays the registered one.
    if (sInstance) throw std::logic_error("====>ToastMgr Alreadt Exist!");
    sInstance = this;
}

ToastMgr::~ToastMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void ToastMgr::Describe(eng::ComponentFields& f) {
    f.Add("m_BgTransform", &ToastMgr::m_BgTransform);
    f.Add("m_lbTip", &ToastMgr::m_lbTip);
}

void ToastMgr::Awake() {
    if (m_BgTransform)
        m_CanvasGroup = m_BgTransform->gameObject()->GetComponent<eng::CanvasGroup>();
}

void ToastMgr::Tips(const std::string& msg) {
    if (!m_BgTransform) return;
    transform()->SetAsLastSibling();
    // The old sequence has to stop before the reset, or its closing callback would hide the new
    // toast early.
    if (m_Tween) m_Tween->Kill(false);
    if (m_lbTip) m_lbTip->SetText(msg);
    m_BgTransform->gameObject()->SetActive(true);
    m_BgTransform->SetLocalScale(eng::Vec3::One());
    m_BgTransform->SetAnchoredPosition({0, 0});
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1;

    eng::RectTransform* bg = m_BgTransform;
    // The tween's callbacks can run after the objects are destroyed, so they hold weak references
    // and do nothing once the target is gone.
    eng::Weak<eng::RectTransform> weakBg(bg);
    auto rise = eng::Tween::To<eng::Vec2>(
        [weakBg] { return weakBg ? weakBg->anchoredPosition() : eng::Vec2{}; },
        [weakBg](const eng::Vec2& p) {
            if (weakBg) weakBg->SetAnchoredPosition(p);
        },
        eng::Vec2{0, 320}, kTime);
    rise->SetEase(eng::Ease::Linear)->SetRelative(true)->SetTarget(bg);
    m_Tween = eng::Tween::Sequence();
    m_Tween->Append(rise);
    m_Tween->AppendInterval(0.5f);
    eng::Weak<ToastMgr> self(this);
    m_Tween->AppendCallback([self, weakBg] {
        if (weakBg) weakBg->gameObject()->SetActive(false);
        if (self) self->bAniming = false;
    });
    m_Tween->SetUpdate(true);
    m_Tween->SetTarget(this);
    bAniming = true;
}
