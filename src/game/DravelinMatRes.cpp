#include "game/DravelinMatRes.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace {
// Hues spread round the wheel with light and dark pairs kept well apart, so
// neighbours on the board never read as one colour.
constexpr uint32_t kPalette[11] = {
    0xE53935,  // RED
    0xF48FB1,  // PINK
    0xFDD835,  // YELLOW
    0xFB8C00,  // ORANGE
    0x8BC34A,  // GREEN
    0x2E7D32,  // DARK_GREEN
    0x283593,  // DARK_BLUE
    0x4FC3F7,  // LIGHT_BLUE
    0x00BFA5,  // CYAN
    0x8E24AA,  // PURPLE
    0x9E9E9E,  // GRAY
};
}  // namespace

void DravelinMatRes::Describe(eng::ComponentFields& f) {
    f.Add("Red", &DravelinMatRes::Red);
    f.Add("Pink", &DravelinMatRes::Pink);
    f.Add("Yellow", &DravelinMatRes::Yellow);
    f.Add("Orange", &DravelinMatRes::Orange);
    f.Add("Green", &DravelinMatRes::Green);
    f.Add("DarkGreen", &DravelinMatRes::DarkGreen);
    f.Add("DarkBlue", &DravelinMatRes::DarkBlue);
    f.Add("LightBlue", &DravelinMatRes::LightBlue);
    f.Add("Cyan", &DravelinMatRes::Cyan);
    f.Add("Purple", &DravelinMatRes::Purple);
    f.Add("Gray", &DravelinMatRes::Gray);
    f.Add("FrozenColor", &DravelinMatRes::FrozenColor);
}

void PostEffectOutline::Describe(eng::ComponentFields& f) {
    f.Add("outlineColorNormal", &PostEffectOutline::outlineColorNormal);
    f.Add("outlineColorGray", &PostEffectOutline::outlineColorGray);
    f.Add("outlineWidth", &PostEffectOutline::outlineWidth);
}

int DravelinMatRes::Slot(GameColor color) {
    int v = static_cast<int>(color);
    return v >= 101 && v <= 110 ? v - 100 : 0;
}

eng::Color DravelinMatRes::PaletteColor(GameColor color) {
    return eng::Color::FromHex(kPalette[Slot(color)]);
}

void DravelinMatRes::LoadMatRes(const std::vector<GameColor>& colors) {
    for (GameColor c : colors) {
        ColorMat& m = mats_[Slot(c)];
        if (m.Box) continue;
        const eng::Color* set[11] = {&Red,      &Pink,      &Yellow, &Orange, &Green, &DarkGreen,
                                     &DarkBlue, &LightBlue, &Cyan,   &Purple, &Gray};
        m.Color = *set[Slot(c)];
        m.NormalMat = std::make_shared<eng::Material>("Lit", m.Color);
        m.Box = std::make_shared<eng::Material>("Lit", m.Color);
        m.Box->SetFloat(eng::Material::kGloss, 0.3f);
        m.Box->SetFloat(eng::Material::kShininess, 18);
        // Arrows read against their own colour: near white on dark colours,
        // a deep shade of it on light ones.
        float light = 0.3f * m.Color.r + 0.59f * m.Color.g + 0.11f * m.Color.b;
        eng::Color mark = light > 0.62f
                              ? eng::Color{m.Color.r * 0.45f, m.Color.g * 0.45f, m.Color.b * 0.45f}
                              : eng::Color::Lerp(m.Color, eng::Color::White(), 0.85f);
        m.Arrow = std::make_shared<eng::Material>("Unlit", mark);
    }
}

const ColorMat& DravelinMatRes::GetColorConfig(GameColor color) {
    ColorMat& m = mats_[Slot(color)];
    if (!m.Box) LoadMatRes({color});
    return m;
}

eng::MaterialPtr DravelinMatRes::GetFrozenMat() {
    if (!frozen_) frozen_ = std::make_shared<eng::Material>("Lit", FrozenColor);
    return frozen_;
}

eng::MaterialPtr PostEffectOutline::Material() {
    if (!outline_) {
        outline_ = std::make_shared<eng::Material>("Outline", eng::Color::White());
        outline_->SetFloat(eng::Material::kOutlineWidth, outlineWidth);
    }
    return outline_;
}

void PostEffectOutline::ShowOutlineRenderers(std::vector<eng::MeshRenderer*> renderers,
                                             bool isGray) {
    renderers_ = std::move(renderers);
    shown_ = true;
    eng::MaterialPtr m = Material();
    m->SetColor(eng::Material::kOutlineColor, isGray ? outlineColorGray : outlineColorNormal);
    for (eng::MeshRenderer* r : renderers_) r->AddMaterial(m);
}

void PostEffectOutline::HideOutlineRenderers() {
    if (!shown_) return;
    for (eng::MeshRenderer* r : renderers_) {
        std::vector<eng::MaterialPtr> keep;
        for (const auto& m : r->materials())
            if (m->shader() != outline_->shader()) keep.push_back(m);
        r->SetMaterials(std::move(keep));
    }
    renderers_.clear();
    shown_ = false;
}
