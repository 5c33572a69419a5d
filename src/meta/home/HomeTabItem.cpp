/*
 * Moves one tab between its two looks: selected, with the icon raised and the caption at full
 * size, and unselected, with the icon low and the caption scaled to nothing. AnimIn and AnimOut
 * feed Animate, which tweens position and scale but swaps the sprite and background alpha at once.
 * Init and ShowAhead set their values directly and start no tween.
 */
#include "meta/home/HomeTabItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void HomeTabItem::Awake() {
    _imgBg = gameObject()->GetComponent<eng::Image>();
}

// Looked up on first use and not in Awake, so ShowAhead can set the sprite on a tab that is still
// asleep.
eng::Image* HomeTabItem::imgIcon() {
    if (!_imgIcon && m_rtIcon) _imgIcon = m_rtIcon->gameObject()->GetComponent<eng::Image>();
    return _imgIcon;
}

void HomeTabItem::Init() {
    if (m_rtIcon) m_rtIcon->SetAnchoredPosition({m_rtIcon->anchoredPosition().x, kInitY});
    if (m_rtText) m_rtText->SetLocalScale({0, 0, 0});
}

void HomeTabItem::KillTweens() {
    if (m_rtIcon) eng::DOKill(m_rtIcon, true);
    if (m_rtText) eng::DOKill(m_rtText, true);
}

void HomeTabItem::Animate(float iconY, float textScale, const eng::SpritePtr& icon, float bgAlpha) {
    // A new switch may come within the 0.1 s of the last animation, and two tweens would then both
    // write the same y or scale.
    KillTweens();
    if (m_rtIcon) {
        eng::RectTransform* rt = m_rtIcon;
        eng::Tween::To<float>([rt] { return rt->anchoredPosition().y; },
                              [rt](float y) {
                                  // x is read afresh at each step, so the tween changes y alone.
                                  rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
                              },
                              iconY, kTime)
            ->SetTarget(rt);
    }
    if (m_rtText) eng::DOScale(m_rtText, textScale, kTime);
    // Without a sprite for this state the icon keeps the one it has.
    if (eng::Image* img = imgIcon(); img && icon) img->SetSprite(icon);
    if (_imgBg) _imgBg->SetColor({1, 1, 1, bgAlpha});
}

void HomeTabItem::ShowAhead(bool selected) {
    if (m_rtIcon)
        m_rtIcon->SetAnchoredPosition(
            {m_rtIcon->anchoredPosition().x, selected ? kSelectedY : kInitY});
    const float textScale = selected ? 1.0f : 0.0f;
    if (m_rtText) m_rtText->SetLocalScale({textScale, textScale, textScale});
    const eng::SpritePtr& icon = selected ? sp_selected : sp_default;
    if (eng::Image* img = imgIcon(); img && icon) img->SetSprite(icon);
}

void HomeTabItem::AnimIn() {
    Animate(kSelectedY, 1, sp_selected, 0);
}

void HomeTabItem::AnimOut() {
    Animate(kInitY, 0, sp_default, 1);
}

void HomeTabItem::Describe(eng::ComponentFields& f) {
    f.Add("m_rtIcon", &HomeTabItem::m_rtIcon);
    f.Add("m_rtText", &HomeTabItem::m_rtText);
    f.Add("m_btn", &HomeTabItem::m_btn);
    f.Add("sp_default", &HomeTabItem::sp_default);
    f.Add("sp_selected", &HomeTabItem::sp_selected);
}
