#pragma once
// Setters for one coordinate of a UI element, of the game's common namespace.
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Common {

class UIExt {
  public:
    static void SetAnchoredPositionX(eng::RectTransform* rt, float x) {
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    }
    static void SetAnchoredPositionY(eng::RectTransform* rt, float y) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
    }
    static void SetColorAlpha(eng::Graphic* graphic, float alpha) {
        eng::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
};

}  // namespace Common
