/*
 * Builds a Material from JSON text, or gives null and a reason at the first thing it can't accept.
 * ParseMaterial checks the member names, then the shader and the queue, and lets ReadGroup pass
 * the colours and floats to the setters. The material is returned only after everything was read,
 * so a caller does not get a half-filled one.
 */
#include "engine/assets/MaterialLoader.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"

namespace eng {

namespace {
// `what "name"`, built by appending (GCC's -Wrestrict misfires on literal + string).
std::string Named(std::string_view what, std::string_view name) {
    std::string s(what);
    s.append(" \"").append(name).append("\"");
    return s;
}

// Sets every member of the object `j[group]` through `set`, which says
// whether the value was of the group's kind.
template <class Set>
bool ReadGroup(const nlohmann::json& j, const char* group, std::string& error, Set set) {
    auto it = j.find(group);
    // A missing group counts as success, which is what makes both groups optional.
    if (it == j.end()) return true;
    if (!it->is_object()) return (error = Named("not an object:", group), false);
    for (const auto& [name, value] : it->items()) {
        if (!set(Material::PropertyToID(name), value)) {
            // For a bad "_Color" this reads: in "colors", a bad value for "_Color".
            error = Named(Named("in", group) + ", a bad value for", name);
            return false;
        }
    }
    return true;
}
}  // namespace

MaterialPtr ParseMaterial(const std::string& text, std::string& error) {
    // With exceptions turned off, a syntax error yields a discarded value. That is not an object
    // either, so the next check covers both cases.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return (error = "not a JSON object", nullptr);
    for (const auto& [member, value] : j.items()) {
        if (member != "shader" && member != "renderQueue" && member != "colors" &&
            member != "floats")
            return (error = Named("unknown member", member), nullptr);
    }
    auto shader = j.find("shader");
    if (shader == j.end() || !shader->is_string() || shader->get<std::string>().empty())
        return (error = "no \"shader\"", nullptr);
    auto m = std::make_shared<Material>(shader->get<std::string>());
    if (auto q = j.find("renderQueue"); q != j.end()) {
        if (!q->is_number_integer() || q->get<int>() < 0)
            return (error = "\"renderQueue\" is not a queue number", nullptr);
        m->renderQueue = q->get<int>();
    }
    // The && skips the floats once the colours have failed, so the error keeps naming the first
    // bad value.
    bool ok = ReadGroup(j, "colors", error,
                        [&](int id, const nlohmann::json& v) {
                            Color c;
                            if (!fieldcodec::Read(v, c)) return false;
                            m->SetColor(id, c);
                            return true;
                        }) &&
              ReadGroup(j, "floats", error, [&](int id, const nlohmann::json& v) {
                  if (!v.is_number()) return false;
                  m->SetFloat(id, v.get<float>());
                  return true;
              });
    return ok ? m : nullptr;
}

}  // namespace eng
