#pragma once
// Screen-shape and text helpers shared by every screen.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class MyUtils {
  public:
    static constexpr float kDevAspect = 0.5625f;
    static constexpr float kSmallPhoneAspect = 0.5625f;
    static constexpr float kBigPhoneAspect = 0.45f;
    static constexpr float kLiuhaiAspect = 12.0f / 23.0f;
    static constexpr float kPadBigAspect = 0.576f;

    // The running display's size, or the 720 x 1280 reference without one.
    static int ScreenWidth();
    static int ScreenHeight();
    static bool IsLiuhaiping();
    static bool IsPad();

    static float Remap(float value, float srcX, float srcY, float dstX, float dstY);
    // "RRGGBB" or "RRGGBBAA"; throws std::logic_error for a text under 6 characters.
    static eng::Color ToColor(std::string_view hexColor);
    // The first `len` characters (not bytes) and "..", or the text when it fits.
    static std::string GetDisplayString(std::string_view text, int len);

    // A UI rectangle in fractions of the screen, from the top left:
    // (left, 1 - top, width, height) with y measured up before the flip.
    struct ScreenBox {
        float x = 0, y = 0, width = 0, height = 0;
    };
    static ScreenBox GetScreenBox(const eng::RectTransform& rect, const eng::Canvas& canvas);

    // Shows or hides a layout object that a layout may lack.
    static void SetActive(eng::GameObject* g, bool active) {
        if (g) g->SetActive(active);
    }

    // Late callbacks check their screen with this before touching it.
    template <class T>
    static bool IsValid(const eng::Weak<T>& component, bool needActiveInHierarchy) {
        T* c = component.Get();
        if (!c || c->IsDestroying() || !c->gameObject() || c->gameObject()->IsDestroying())
            return false;
        return !needActiveInHierarchy || c->gameObject()->activeInHierarchy();
    }
};
