#pragma once
// The per-colour looks of a level: for each GameColor a colour and three
// materials (plain, box, arrow), authored as catalog assets whose keys the
// level template sets, plus the frozen material. Any colour outside
// PINK..GRAY gets RED's. The level start loads the colours the level uses;
// the keys go back to the catalog when the level object goes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/model/BoardTypes.h"

namespace eng {
class ComponentFields;
class MeshRenderer;
}  // namespace eng
class AAItem;

struct ColorMat {
    eng::Color Color;
    // Null until the level start has loaded them.
    eng::MaterialPtr NormalMat, Box, Arrow;
    // Catalog keys; the wood pair stands in for the first two in review builds.
    std::string ColorAsset, BoxAsset, ArrowAsset, ColorWoodAsset, BoxWoodAsset;
};

class DravelinMatRes : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinMatRes"; }
    static void Describe(eng::ComponentFields& f);
    // Colours players tell apart, by GameColor from RED (100) to GRAY (110):
    // what a colour shows when the template does not set it.
    static eng::Color PaletteColor(GameColor color);

    ColorMat Red = Palette(GameColor::RED), Pink = Palette(GameColor::PINK),
             Yellow = Palette(GameColor::YELLOW), Orange = Palette(GameColor::ORANGE),
             Green = Palette(GameColor::GREEN), DarkGreen = Palette(GameColor::DARK_GREEN),
             DarkBlue = Palette(GameColor::DARK_BLUE), LightBlue = Palette(GameColor::LIGHT_BLUE),
             Cyan = Palette(GameColor::CYAN), Purple = Palette(GameColor::PURPLE),
             Gray = Palette(GameColor::GRAY);
    eng::MaterialPtr FrozenMat;  // set on the template

    // Loads the materials of `colors` one colour at a time, the three of a
    // colour together; isWood takes the wood pair. Keys are kept in the
    // order their loads completed.
    eng::Routine LoadMatRes(std::vector<GameColor> colors, bool isWood);
    const std::vector<std::string>& ResKeys() const { return _resKeys; }

    ColorMat& GetColorConfig(GameColor color);
    eng::Color GetColor(GameColor color) { return GetColorConfig(color).Color; }
    // Never null: a material that did not load shows as its plain colour.
    eng::MaterialPtr GetColorMat(GameColor color);
    eng::MaterialPtr GetBoxColorMat(GameColor color);
    eng::MaterialPtr GetArrowColorMat(GameColor color);
    eng::MaterialPtr GetFrozenMat();

    void OnDestroy() override;

  private:
    static ColorMat Palette(GameColor color);
    static int Slot(GameColor color);
    ColorMat& At(int slot);
    std::shared_ptr<AAItem> Load(const std::string& key, int slot,
                                 eng::MaterialPtr ColorMat::*into);
    const eng::MaterialPtr& OrStandIn(const eng::MaterialPtr& loaded, int slot);

    std::vector<std::string> _resKeys;
    // Plain looks for materials that did not load (a missing or broken asset,
    // or a level built without the load), by slot; the last is the frozen one.
    eng::MaterialPtr standIns_[12];
};

// The selection outline: an extra outline material on the picked renderers.
class PostEffectOutline : public eng::Component {
  public:
    const char* TypeName() const override { return "PostEffectOutline"; }
    static void Describe(eng::ComponentFields& f);
    eng::MaterialPtr outlineMaterial;  // set on the template: an "Outline" shader
    eng::Color outlineColorNormal = eng::Color::FromHex(0xFFFFFF);
    eng::Color outlineColorGray = eng::Color::FromHex(0x5A5A5A);
    void ShowOutlineRenderers(std::vector<eng::MeshRenderer*> renderers, bool isGray);
    void HideOutlineRenderers();
    bool IsShown() const { return shown_; }

  private:
    eng::MaterialPtr Material();
    std::vector<eng::MeshRenderer*> renderers_;
    bool shown_ = false;
};
