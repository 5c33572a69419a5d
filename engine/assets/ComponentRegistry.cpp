/*
 * Converts JSON values into component fields, and looks up component types, fields and methods by
 * name. The Read overloads check the kind of a value before they write, so a refused value leaves
 * the output as it was. A call by method name is tried on one object by Invoke and on its
 * ancestors by InvokeUpwards.
 */
#include "engine/assets/ComponentRegistry.h"

#include <cstdlib>

#include "engine/assets/ClipEndCall.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UIComponents.h"

namespace eng {

namespace fieldcodec {

bool Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
// Takes any JSON number and drops the fraction, so 2.7 is stored as 2.
bool Read(const nlohmann::json& j, int& out) {
    if (!j.is_number()) return false;
    out = j.get<int>();
    return true;
}
bool Read(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}
bool Read(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}
bool Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
bool Read(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}
bool Read(const nlohmann::json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}
bool Read(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        char* end = nullptr;
        unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
        // The parse must reach the end of the string: "#12G456" stops at the G and is refused.
        if (*end != '\0') return false;
        out = Color::FromHex(static_cast<uint32_t>(v), s.size() == 9);
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
           j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

}  // namespace fieldcodec

const FieldInfo* ComponentFields::Field(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

const MethodFn* ComponentFields::FindMethod(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Shared() {
    // Built once, on the first call, and not deleted, so it stays usable while other statics are
    // destroyed. The types go in through r, because calling Shared() from here would re-enter an
    // initialisation still in progress.
    static ComponentRegistry* registry = [] {
        auto* r = new ComponentRegistry();
        RegisterUIComponents(*r);
        RegisterRenderComponents(*r);
        r->Register<ClipEndCall>("ClipEndCall");
        return r;
    }();
    return *registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

bool ComponentRegistry::Invoke(GameObject& target, std::string_view method,
                               const std::string& argument) {
    // Components may be added by the call; walk a copy.
    std::vector<Component*> comps;
    for (const auto& c : target.components())
        if (!c->IsDestroying()) comps.push_back(c.get());
    for (Component* c : comps) {
        // A derived component is also an instance of its registered base types, so a method
        // declared only by the base is found. If several matching types declare it, the first in
        // name order wins.
        for (const auto& [name, type] : types_) {
            if (!type.isInstance(*c)) continue;
            if (const MethodFn* fn = type.fields.FindMethod(method)) {
                (*fn)(*c, argument);
                return true;
            }
        }
    }
    // A second pass, so a declared method on a later component comes before OnMessage on an
    // earlier one.
    for (Component* c : comps)
        if (c->OnMessage(method, argument)) return true;
    return false;
}

// Stops at the first object that takes the call, so the nearest handler hides those further up.
bool ComponentRegistry::InvokeUpwards(GameObject& from, std::string_view method,
                                      const std::string& argument) {
    for (GameObject* g = &from; g; g = g->parent())
        if (Invoke(*g, method, argument)) return true;
    return false;
}

}  // namespace eng
