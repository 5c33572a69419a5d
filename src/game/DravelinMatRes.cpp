#include "game/DravelinMatRes.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "assets/AssetRefMgrString.h"
#include "core/AAItem.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"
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

namespace {
// Frozen boxes and doors without their authored material.
constexpr uint32_t kFrozenStandIn = 0xCFEFFF;
constexpr float kOutlineStandInWidth = 0.06f;

std::string Named(std::string_view what, std::string_view name) {
    std::string s(what);
    s.append(name);
    return s;
}

// {"Color": ..., "ColorAsset": key, "BoxAsset": key, "ArrowAsset": key,
//  "ColorWoodAsset": key, "BoxWoodAsset": key}; members left out keep theirs.
bool ReadColorMat(const nlohmann::json& j, ColorMat& out) {
    if (!j.is_object()) return false;
    const std::pair<const char*, std::string ColorMat::*> keys[] = {
        {"ColorAsset", &ColorMat::ColorAsset},
        {"BoxAsset", &ColorMat::BoxAsset},
        {"ArrowAsset", &ColorMat::ArrowAsset},
        {"ColorWoodAsset", &ColorMat::ColorWoodAsset},
        {"BoxWoodAsset", &ColorMat::BoxWoodAsset}};
    for (const auto& [member, value] : j.items()) {
        // Stays false for a name that matches nothing, so a misspelt member fails the whole read.
        // Members read before it have already been written.
        bool ok = false;
        if (member == "Color") ok = eng::fieldcodec::Read(value, out.Color);
        for (const auto& [name, field] : keys)
            if (member == name) ok = eng::fieldcodec::Read(value, out.*field);
        if (!ok) return false;
    }
    return true;
}

// Must keep the same order as kPalette, kSlotNames and the result of Slot: entry 0 is red, entry
// 10 gray. A new colour has to be added to all of them.
ColorMat DravelinMatRes::*const kSlots[11] = {
    &DravelinMatRes::Red,      &DravelinMatRes::Pink,      &DravelinMatRes::Yellow,
    &DravelinMatRes::Orange,   &DravelinMatRes::Green,     &DravelinMatRes::DarkGreen,
    &DravelinMatRes::DarkBlue, &DravelinMatRes::LightBlue, &DravelinMatRes::Cyan,
    &DravelinMatRes::Purple,   &DravelinMatRes::Gray};
const char* const kSlotNames[11] = {"Red",   "Pink",      "Yellow",   "Orange",
                                    "Green", "DarkGreen", "DarkBlue", "LightBlue",
                                    "Cyan",  "Purple",    "Gray"};
}  // namespace

void DravelinMatRes::Describe(eng::ComponentFields& f) {
    for (int slot = 0; slot < 11; ++slot) {
        ColorMat DravelinMatRes::*field = kSlots[slot];
        f.Custom(kSlotNames[slot],
                 [field](eng::Component& c, const nlohmann::json& j, eng::PrefabContext&) {
                     auto* self = dynamic_cast<DravelinMatRes*>(&c);
                     return self && ReadColorMat(j, self->*field);
                 });
    }
    f.Add("FrozenMat", &DravelinMatRes::FrozenMat);
}

void PostEffectOutline::Describe(eng::ComponentFields& f) {
    f.Add("outlineMaterial", &PostEffectOutline::outlineMaterial);
    f.Add("outlineColorNormal", &PostEffectOutline::outlineColorNormal);
    f.Add("outlineColorGray", &PostEffectOutline::outlineColorGray);
}

int DravelinMatRes::Slot(GameColor color) {
    int v = static_cast<int>(color);
    // Values 101 to 110 become slots 1 to 10, so 105 gives 5, DarkGreen. Everything else, 100
    // included, falls to slot 0.
    return v >= 101 && v <= 110 ? v - 100 : 0;
}

eng::Color DravelinMatRes::PaletteColor(GameColor color) {
    return eng::Color::FromHex(kPalette[Slot(color)]);
}

// Gives the members their starting value: a colour only, with no materials and no keys.
ColorMat DravelinMatRes::Palette(GameColor color) {
    ColorMat m;
    m.Color = PaletteColor(color);
    return m;
}

ColorMat& DravelinMatRes::At(int slot) {
    return this->*kSlots[slot];
}

ColorMat& DravelinMatRes::GetColorConfig(GameColor color) {
    return At(Slot(color));
}

// The colours are taken by value because the routine is suspended between loads and the caller's
// list may be gone by then.
eng::Routine DravelinMatRes::LoadMatRes(std::vector<GameColor> colors, bool isWood) {
    _resKeys.clear();
    for (GameColor color : colors) {
        const int slot = Slot(color);
        const ColorMat& cm = At(slot);
        const std::string normal = isWood ? cm.ColorWoodAsset : cm.ColorAsset;
        const std::string box = isWood ? cm.BoxWoodAsset : cm.BoxAsset;
        const std::string arrow = cm.ArrowAsset;
        // The three loads are started before the first wait, so they overlap; the next colour
        // begins only when all three are done.
        std::shared_ptr<AAItem> items[3] = {Load(normal, slot, &ColorMat::NormalMat),
                                            Load(box, slot, &ColorMat::Box),
                                            Load(arrow, slot, &ColorMat::Arrow)};
        for (auto& item : items) {
            co_await *item;
            ObjCache::Put(std::move(item));
        }
    }
}

std::shared_ptr<AAItem> DravelinMatRes::Load(const std::string& key, int slot,
                                             eng::MaterialPtr ColorMat::*into) {
    AAItemPtr item = ObjCache::GetAAItem();
    AssetRefMgrString* refs = AssetRefMgrString::Instance();
    if (!refs) {
        MyLog::Error(Named("===>no asset cache to load the material ", key));
        // The item has to be completed on this path too, otherwise LoadMatRes would wait on it
        // without end.
        item->Complete({});
        return item;
    }
    // The component can be destroyed while the asset loads, so the callback holds a weak reference
    // and checks it before writing.
    eng::Weak<DravelinMatRes> self(this);
    refs->GetRes(key, [self, key, slot, into, item](eng::AssetPtr asset) {
        if (DravelinMatRes* res = self.Get()) {
            eng::MaterialPtr m = eng::AssetCast<eng::Material>(asset);
            if (!m) MyLog::Error(Named("===>not a material: ", key));
            res->At(slot).*into = std::move(m);
            // Recorded even when the asset was not a material, since the reference still has to be
            // given back. A key loaded twice is listed twice and so released twice.
            res->_resKeys.push_back(key);
        } else if (AssetRefMgrString* now = AssetRefMgrString::Instance()) {
            // The level went while this loaded: nobody else would release it.
            now->Release(key);
        }
        item->Complete(std::move(asset));
    });
    return item;
}

void DravelinMatRes::OnDestroy() {
    if (AssetRefMgrString* refs = AssetRefMgrString::Instance())
        for (const std::string& key : _resKeys) refs->Release(key);
    _resKeys.clear();
}

const eng::MaterialPtr& DravelinMatRes::OrStandIn(const eng::MaterialPtr& loaded, int slot) {
    if (loaded) return loaded;
    eng::MaterialPtr& s = standIns_[slot];
    if (!s) {
        const bool frozen = slot == 11;
        MyLog::Error(Named("===>material not loaded, shown plain: ",
                           frozen ? std::string("FrozenMat") : std::string(kSlotNames[slot])));
        s = std::make_shared<eng::Material>(
            "Lit", frozen ? eng::Color::FromHex(kFrozenStandIn) : At(slot).Color);
    }
    return s;
}

eng::MaterialPtr DravelinMatRes::GetColorMat(GameColor color) {
    return OrStandIn(GetColorConfig(color).NormalMat, Slot(color));
}

eng::MaterialPtr DravelinMatRes::GetBoxColorMat(GameColor color) {
    return OrStandIn(GetColorConfig(color).Box, Slot(color));
}

eng::MaterialPtr DravelinMatRes::GetArrowColorMat(GameColor color) {
    return OrStandIn(GetColorConfig(color).Arrow, Slot(color));
}

eng::MaterialPtr DravelinMatRes::GetFrozenMat() {
    return OrStandIn(FrozenMat, 11);
}

eng::MaterialPtr PostEffectOutline::Material() {
    if (!outlineMaterial) {
        MyLog::Error("===>outline material not set, shown plain");
        outlineMaterial = std::make_shared<eng::Material>("Outline", eng::Color::White());
        outlineMaterial->SetFloat(eng::Material::kOutlineWidth, kOutlineStandInWidth);
    }
    return outlineMaterial;
}

// Keeps the raw pointers until HideOutlineRenderers, so the renderers have to live until then. An
// empty list is allowed and still counts as shown.
void PostEffectOutline::ShowOutlineRenderers(std::vector<eng::MeshRenderer*> renderers,
                                             bool isGray) {
    renderers_ = std::move(renderers);
    shown_ = true;
    eng::MaterialPtr m = Material();
    // The material is shared by the outlined renderers, so they all take the same colour.
    m->SetColor(eng::Material::kOutlineColor, isGray ? outlineColorGray : outlineColorNormal);
    for (eng::MeshRenderer* r : renderers_) r->AddMaterial(m);
}

void PostEffectOutline::HideOutlineRenderers() {
    // Besides skipping needless work, this ensures that outlineMaterial was set by an earlier show
    // before it is read below.
    if (!shown_) return;
    for (eng::MeshRenderer* r : renderers_) {
        std::vector<eng::MaterialPtr> keep;
        for (const auto& m : r->materials())
            if (m->shader() != outlineMaterial->shader()) keep.push_back(m);
        r->SetMaterials(std::move(keep));
    }
    renderers_.clear();
    shown_ = false;
}
