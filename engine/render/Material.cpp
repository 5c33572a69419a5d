/*
 * Keeps a material's properties in a short list searched by integer id, and stamps each change so
 * that drawing code can tell an unchanged look by comparing one number. Setters go through Slot,
 * which takes a new stamp before the value is written; getters go through Find, which makes them
 * fall back to a default when the id is unset or holds another kind. Global vectors sit apart, in
 * one object that lives as long as the running Engine's system list.
 */
#include "engine/render/Material.h"

#include <map>
#include <unordered_map>

#include "engine/core/Engine.h"

namespace eng {

namespace {
// Names to ids for the life of the process: ids are only names' stand-ins.
std::unordered_map<std::string, int>& PropertyIds() {
    // Built on first use, because the id constants below are filled in during static
    // initialisation and need the map by then.
    static std::unordered_map<std::string, int> ids;
    return ids;
}

// The global vectors of the running Engine. Its system list owns them, so
// they go with it.
// One count for materials and globals: a stamp is never handed out twice.
uint64_t NextStamp() {
    static uint64_t last = 0;
    // Starts at 1, leaving 0 for GlobalsStamp to return when no Engine exists.
    return ++last;
}

struct Globals {
    std::map<int, Vec4> vectors;
    uint64_t stamp = NextStamp();
    static inline Globals* current = nullptr;
    ~Globals() {
        if (current == this) current = nullptr;
    }
};

Globals* CurrentGlobals() {
    if (Globals::current || !Engine::Exists()) return Globals::current;
    auto g = std::make_shared<Globals>();
    Globals::current = g.get();
    // The empty function does no work; its captured pointer is what keeps the vectors alive, and
    // dropping it runs ~Globals, which clears `current` for the next Engine.
    Engine::Get().AddSystem(Phase::PostRender, [g] {});
    return Globals::current;
}
}  // namespace

const int Material::kColor = Material::PropertyToID("_Color");
const int Material::kColor2 = Material::PropertyToID("_Color2");
const int Material::kOutlineColor = Material::PropertyToID("_OutlineColor");
const int Material::kOutlineWidth = Material::PropertyToID("_OutlineWidth");
const int Material::kOffset = Material::PropertyToID("_Offset");
const int Material::kMainTex = Material::PropertyToID("_MainTex");
const int Material::kLevelSize = Material::PropertyToID("_LevelSize");
const int Material::kGloss = Material::PropertyToID("_Gloss");
const int Material::kShininess = Material::PropertyToID("_Shininess");
const int Material::kBorder = Material::PropertyToID("_Border");

int Material::PropertyToID(std::string_view name) {
    auto& ids = PropertyIds();
    // The size is read before the insertion, so the first name gets 1 and the second 2; for a
    // known name try_emplace changes nothing and the old id comes back.
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

int Material::queue() const {
    if (renderQueue > 0) return renderQueue;
    return shader_ == "Ground" ? kQueueBackground : kQueueGeometry;
}

Material::Material(std::string shader, Color color)
    : shader_(std::move(shader)), stamp_(NextStamp()) {
    SetColor(kColor, color);
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    stamp_ = NextStamp();
}

const Material::Property* Material::Find(int id, Kind kind) const {
    for (const auto& p : properties_)
        if (p.id == id && p.kind == kind) return &p;
    return nullptr;
}

// An id has one slot whatever its kind: SetFloat on an id that held a colour turns the slot into a
// float, and GetColor then gives white. The reference is good only until the next new property,
// since push_back may move the list.
Material::Property& Material::Slot(int id, Kind kind) {
    // Every setter writes through here, just after.
    stamp_ = NextStamp();
    for (auto& p : properties_)
        if (p.id == id) {
            p.kind = kind;
            return p;
        }
    properties_.push_back({id, kind, {}, nullptr});
    return properties_.back();
}

bool Material::HasProperty(int id) const {
    for (const auto& p : properties_)
        if (p.id == id) return true;
    return false;
}

void Material::SetColor(int id, const Color& c) {
    Slot(id, Kind::Color).value = {c.r, c.g, c.b, c.a};
}

Color Material::GetColor(int id) const {
    const Property* p = Find(id, Kind::Color);
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : Color::White();
}

void Material::SetFloat(int id, float v) {
    Slot(id, Kind::Float).value = {v, 0, 0, 0};
}

float Material::GetFloat(int id) const {
    const Property* p = Find(id, Kind::Float);
    return p ? p->value.x : 0.0f;
}

void Material::SetVector(int id, const Vec4& v) {
    Slot(id, Kind::Vector).value = v;
}

Vec4 Material::GetVector(int id) const {
    const Property* p = Find(id, Kind::Vector);
    return p ? p->value : Vec4{};
}

void Material::SetTexture(int id, std::shared_ptr<Texture> t) {
    Slot(id, Kind::Texture).texture = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const Property* p = Find(id, Kind::Texture);
    return p ? p->texture : nullptr;
}

void Material::SetGlobalVector(int id, const Vec4& v) {
    if (Globals* g = CurrentGlobals()) {
        g->vectors[id] = v;
        g->stamp = NextStamp();
    }
}

uint64_t Material::GlobalsStamp() {
    Globals* g = CurrentGlobals();
    return g ? g->stamp : 0;
}

Vec4 Material::GetGlobalVector(int id) {
    Globals* g = CurrentGlobals();
    if (!g) return {};
    auto it = g->vectors.find(id);
    return it == g->vectors.end() ? Vec4{} : it->second;
}

}  // namespace eng
