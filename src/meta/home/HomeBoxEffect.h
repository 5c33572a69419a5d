#pragma once
// A reward label of the home page ("+200" with the coin icon, "+1"): it pops
// up, hops, squashes, springs back and jumps along a curve to a target, then
// fades and removes itself a second later. Several can run at once.
// (The board's own BoxEffect names the box effects of a level.)
#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class CanvasGroup;
class ComponentFields;
class Image;
class RectTransform;
class Text;
}  // namespace eng

class HomeBoxEffect : public eng::Component {
  public:
    const char* TypeName() const override { return "HomeBoxEffect"; }
    static constexpr float kFadeIn = 0.2f, kPop = 0.3f, kHop = 0.15f, kHopHeight = 50;
    static constexpr float kSquash = 0.15f, kSpring = 0.3f, kJump = 1.0f, kRemoveAfter = 1.0f;
    static constexpr float kHandle = 100;

    // No icon hides the icon image.
    void Init(eng::SpritePtr icon, const std::string& text);
    // Both points in world space; the jump's curve starts where an effect
    // begun at the page's own position is after its hop.
    void PlayJumpToAnim(eng::Vec3 begin, eng::Vec3 end, std::function<void()> callback);
    eng::Text* GetTextUI() const { return m_lbCount; }

    // The jump's cubic curve in the parent's space: from (0, 50) with its
    // handle 100 above, to the end with its handle 100 above.
    struct Curve {
        eng::Vec2 s, c1, c2, e;
    };
    static Curve CurveTo(eng::Vec2 end);
    // Seconds from the start to the end of the jump.
    static constexpr float Duration() { return kPop + kSquash + kJump; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void SetAlpha(float a);

    eng::Image* m_imgIcon = nullptr;
    eng::Text* m_lbCount = nullptr;
    eng::CanvasGroup* m_cg0 = nullptr;
    eng::RectTransform* RT = nullptr;
};
