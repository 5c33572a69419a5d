/*
 * Gives panels their shared behaviour: OnShow keeps the record of the open, Hide and Close hand
 * over to UIMgr, and ShowAime animates the opening.
 */
#include "ui/UIPanel.h"

#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIMgr.h"

void UIPanel::OnShow(PanelDataPtr panelData) {
    MyPlatformUtils::WXInfo(std::string("打开 ") + TypeName());
    // Replaced on each open, so opening without data also clears the record of the time before.
    _mData = std::move(panelData);
}

void UIPanel::Hide() {
    if (UIMgr* ui = UIMgr::Instance()) ui->HidePanel(this);
}

void UIPanel::Close() {
    if (UIMgr* ui = UIMgr::Instance()) ui->ClosePanel(this);
}

void UIPanel::ShowAime(std::function<void()> callback, float delay) {
    eng::GameObject* child = gameObject()->FindChild("Panel");
    auto* group = gameObject()->GetComponent<eng::CanvasGroup>();
    if (!child || !group) {
        const char* why = !child ? "no child named Panel" : "no CanvasGroup on the panel";
        MyLog::Error("UI显示动画失败,UIName:" + gameObject()->name() + " msg:" + why);
        return;
    }
    // Set at once, not after the delay, so the panel does not appear at full size while it waits.
    group->alpha = 0;
    child->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // Weak, because the panel may be closed during the delay or the tweens.
    eng::Weak<eng::Transform> grow(child->transform());
    eng::Weak<eng::CanvasGroup> fade(group);
    MyBehaviourExt::DelayRun(this, delay, [grow, fade, callback = std::move(callback)] {
        if (eng::Transform* t = grow.Get())
            eng::DOScale(t, 1.0f, 0.35f)->SetEase(eng::Ease::OutBack)->OnComplete(callback);
        if (eng::CanvasGroup* g = fade.Get())
            eng::Tween::To<float>([fade] { return fade ? fade->alpha : 1.0f; },
                                  [fade](const float& a) {
                                      if (fade) fade->alpha = a;
                                  },
                                  1.0f, 0.3f)
                ->SetTarget(g);
    });
}
