#pragma once
// The per-colour looks of a level: one colour and three materials (plain,
// box, arrow) for each GameColor, and the frozen material. Any colour
// outside PINK..GRAY gets RED's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/model/BoardTypes.h"

namespace eng {
class ComponentFields;
}

struct ColorMat {
    eng::Color Color;
    eng::MaterialPtr NormalMat, Box, Arrow;
};

class DravelinMatRes : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinMatRes"; }
    static void Describe(eng::ComponentFields& f);
    // Colours players tell apart, by GameColor from RED (100) to GRAY (110).
    static eng::Color PaletteColor(GameColor color);

    // Set on the template; the defaults are the palette.
    eng::Color Red = PaletteColor(GameColor::RED), Pink = PaletteColor(GameColor::PINK),
               Yellow = PaletteColor(GameColor::YELLOW), Orange = PaletteColor(GameColor::ORANGE),
               Green = PaletteColor(GameColor::GREEN),
               DarkGreen = PaletteColor(GameColor::DARK_GREEN),
               DarkBlue = PaletteColor(GameColor::DARK_BLUE),
               LightBlue = PaletteColor(GameColor::LIGHT_BLUE),
               Cyan = PaletteColor(GameColor::CYAN), Purple = PaletteColor(GameColor::PURPLE),
               Gray = PaletteColor(GameColor::GRAY);
    eng::Color FrozenColor = eng::Color::FromHex(0xCFEFFF);

    // Makes the materials of the colours the level uses.
    void LoadMatRes(const std::vector<GameColor>& colors);
    const ColorMat& GetColorConfig(GameColor color);
    eng::Color GetColor(GameColor color) { return GetColorConfig(color).Color; }
    eng::MaterialPtr GetColorMat(GameColor color) { return GetColorConfig(color).NormalMat; }
    eng::MaterialPtr GetBoxColorMat(GameColor color) { return GetColorConfig(color).Box; }
    eng::MaterialPtr GetArrowColorMat(GameColor color) { return GetColorConfig(color).Arrow; }
    eng::MaterialPtr GetFrozenMat();

  private:
    static int Slot(GameColor color);
    ColorMat mats_[11];
    eng::MaterialPtr frozen_;
};

namespace eng {
class MeshRenderer;
}

// The selection outline: an extra outline material on the picked renderers.
class PostEffectOutline : public eng::Component {
  public:
    const char* TypeName() const override { return "PostEffectOutline"; }
    static void Describe(eng::ComponentFields& f);
    float outlineWidth = 0.06f;
    eng::Color outlineColorNormal = eng::Color::FromHex(0xFFFFFF);
    eng::Color outlineColorGray = eng::Color::FromHex(0x5A5A5A);
    void ShowOutlineRenderers(std::vector<eng::MeshRenderer*> renderers, bool isGray);
    void HideOutlineRenderers();
    bool IsShown() const { return shown_; }

  private:
    eng::MaterialPtr Material();
    std::vector<eng::MeshRenderer*> renderers_;
    bool shown_ = false;
    eng::MaterialPtr outline_;
};
