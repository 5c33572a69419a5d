/*
 * Instantiates the shop content under _rtContainer and keeps its ShopContent for callers such as
 * the free-coin tip. Awake and BuildAhead both go through BuildContent, which makes a new content
 * on each call without looking for an earlier one. _shopContent can be null, so code that uses it
 * has to check first.
 */
#include "meta/shop/ShopPage.h"

#include "core/DontDestroy.h"
#include "core/MyBehaviourExt.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/home/HorMoveInput.h"
#include "meta/shop/ShopContent.h"

eng::GameObject* ShopPage::BuildContent() {
    const bool exam = DontDestroy::Instance() && DontDestroy::Instance()->IsIOSExamMode();
    const eng::PrefabPtr& prefab = exam ? _pfIOSExam : _pfShopContent;
    if (!prefab || !_rtContainer) return nullptr;
    eng::GameObject* made = prefab->Instantiate(_rtContainer);
    if (auto* rt = dynamic_cast<eng::RectTransform*>(made->transform())) rt->Stretch();
    // Exam content is held as having no ShopContent, so Init, the row list and the finger tip are
    // skipped for it.
    _shopContent = exam ? nullptr : made->GetComponent<ShopContent>();
    if (_shopContent) _shopContent->Init();
    return made;
}

std::vector<eng::GameObject*> ShopPage::BuildAhead() {
    BuildContent();
    return _shopContent ? _shopContent->cards() : std::vector<eng::GameObject*>{};
}

void ShopPage::Awake() {
    eng::GameObject* made = BuildContent();
    if (!made) return;
    // The swipe goes on the scroll view's own object if there is one, otherwise on the content
    // root.
    eng::GameObject* swipe = _shopContent && _shopContent->scrollRect()
                                 ? _shopContent->scrollRect()->gameObject()
                                 : made;
    if (!swipe->GetComponent<HorMoveInput>()) swipe->AddComponent<HorMoveInput>();
}

void ShopPage::AnimToFreeCoin() {
    if (!_shopContent) return;
    if (eng::ScrollRect* scroll = _shopContent->scrollRect())
        scroll->SetVerticalNormalizedPosition(0);
    // The content may be destroyed during the half-second wait, so the callback holds it weakly
    // and does nothing once it is gone.
    eng::Weak<ShopContent> content(_shopContent);
    MyBehaviourExt::DelayRun(this, kFingerTipDelay, [content] {
        if (content) content.Get()->ShowFingerTip();
    });
}

void ShopPage::Describe(eng::ComponentFields& f) {
    f.Add("_pfShopContent", &ShopPage::_pfShopContent);
    f.Add("_pfIOSExam", &ShopPage::_pfIOSExam);
    f.Add("_rtContainer", &ShopPage::_rtContainer);
}
