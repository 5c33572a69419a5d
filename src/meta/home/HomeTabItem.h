#pragma once
// One tab of the home screen's tab bar: its icon rises and its caption
// grows while it is the selected one.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class Button;
class ComponentFields;
class Image;
class RectTransform;
}  // namespace eng

class HomeTabItem : public eng::Component {
  public:
    const char* TypeName() const override { return "HomeTabItem"; }
    static constexpr float kInitY = -12.0f;
    static constexpr float kSelectedY = 25.0f;
    static constexpr float kTime = 0.1f;

    void Init();
    void AnimIn();
    void AnimOut();
    // On a tab bar built ahead (asleep): the icon and caption as AnimIn or
    // AnimOut leave them, with no animation.
    void ShowAhead(bool selected);

    eng::Button* btn() const { return m_btn; }
    eng::Image* imgIcon();

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void KillTweens();
    void Animate(float iconY, float textScale, const eng::SpritePtr& icon, float bgAlpha);

    eng::RectTransform* m_rtIcon = nullptr;
    eng::RectTransform* m_rtText = nullptr;
    eng::Button* m_btn = nullptr;
    eng::SpritePtr sp_default;
    eng::SpritePtr sp_selected;
    eng::Image* _imgBg = nullptr;
    eng::Image* _imgIcon = nullptr;
};
