#pragma once
// The loading overlay while a level loads, tinted by the level's difficulty.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class ComponentFields;
class Image;
}  // namespace eng

class UI_LoadingPanel : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_LoadingPanel"; }
    // 1, 2 or 3 picks the tint; any other value keeps the current one.
    void ShowColor(int difficult);
    static void Describe(eng::ComponentFields& f);

    eng::Image* _imgLoading = nullptr;
    eng::Color _color1, _color2, _color3;
};
