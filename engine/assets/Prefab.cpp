/*
 * Turns prefab JSON into a tree of game objects. Parse checks the shape of the node tree, and
 * Dependencies gathers the asset keys that its fields name. Instantiate drives a Builder in two
 * passes: Node creates the objects and fills their components while queuing references to other
 * nodes, then Finish resolves the queue and activates the objects. Problems such as unknown types
 * or bad field values are logged and collected, and the build goes on.
 */
#include "engine/assets/Prefab.h"

#include <functional>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

using nlohmann::json;

// A node reference waiting until the whole tree exists. It carries the place that asked for it, so
// an error found in Finish still names the right field.
struct Binding {
    std::string path, where;
    std::function<bool(GameObject*)> bind;
};

class Builder : public PrefabContext {
  public:
    // Keeps references to all three arguments, so they must outlive the Builder.
    Builder(const Prefab& prefab, const std::map<std::string, AssetPtr>& held,
            ComponentRegistry& registry)
        : prefab_(prefab), held_(held), registry_(registry) {}

    void Defer(std::string path, std::function<bool(GameObject*)> bind) override {
        bindings_.push_back({std::move(path), where_, std::move(bind)});
    }
    // The assets held by the prefab come first, and a null entry there falls through to the
    // catalog. A miss is reported here, and the asset field setter still counts the value as
    // handled, so no second "bad value" error follows.
    AssetPtr FindAsset(const std::string& key) override {
        if (auto it = held_.find(key); it != held_.end() && it->second) return it->second;
        if (AssetCatalog* c = AssetCatalog::Main())
            if (AssetPtr a = c->Find(key)) return a;
        Error("missing asset \"" + key + "\"");
        return nullptr;
    }
    void Error(const std::string& message) override {
        std::string line = "===>prefab " + prefab_.key() + ": " + where_ + ": " + message;
        Log::Error(line);
        problems.push_back(line);
    }

    GameObject* Node(const json& j, Transform* parent, bool parentIsRect) {
        std::string name = j.value("name", std::string("GameObject"));
        // Being a rect passes down the tree: a child of a rect node gets a RectTransform even
        // without a "rect" member, and its "transform" member is then not read.
        bool rect = j.contains("rect") || parentIsRect;
        GameObject* g = rect ? GameObject::Create<RectTransform>(name, parent, false)
                             : GameObject::Create(name, parent, false);
        // The first node built is the root. It must be set before Where runs, which measures paths
        // from it.
        if (!root_) root_ = g;
        // Only noted here and applied in Finish, so that no component wakes before its references
        // are bound.
        wanted_.push_back({g, j.value("active", true)});
        where_ = Where(g);
        if (rect)
            ApplyRect(static_cast<RectTransform&>(*g->transform()),
                      j.value("rect", json::object()));
        else if (j.contains("transform"))
            ApplyTransform(*g->transform(), j["transform"]);
        if (j.contains("components")) {
            for (const json& c : j["components"]) Component(g, c);
        }
        if (j.contains("children"))
            for (const json& c : j["children"]) Node(c, g->transform(), rect);
        return g;
    }

    // Binding comes before activation, so components find their node references in place when they
    // wake.
    void Finish() {
        for (Binding& b : bindings_) {
            where_ = b.where;
            // Paths start at the prefab root, not at the node that holds the field.
            GameObject* target = b.path.empty() || b.path == "." ? root_ : root_->Find(b.path);
            if (!target)
                Error("no node \"" + b.path + "\"");
            else if (!b.bind(target))
                Error("node \"" + b.path + "\" lacks what the field wants");
        }
        // Children first so the root's activation wakes the whole tree at once.
        for (auto it = wanted_.rbegin(); it != wanted_.rend(); ++it)
            if (it->second && it->first != root_) it->first->SetActive(true);
        // The front entry is the root, since Node records a node before its children. A root
        // marked inactive is left inactive, whatever its children want.
        if (wanted_.front().second) root_->SetActive(true);
    }

    std::vector<std::string> problems;
    GameObject* root() const { return root_; }

  private:
    // Gives the path from the prefab root, leaving out objects above it: Title under Body under
    // the root Panel gives "Panel/Body/Title", and the root alone gives "Panel".
    std::string Where(GameObject* g) const {
        std::string path;
        for (GameObject* p = g; p && p != root_; p = p->parent())
            path = p->name() + (path.empty() ? "" : "/" + path);
        return path.empty() ? g->name() : root_->name() + "/" + path;
    }

    void Component(GameObject* g, const json& c) {
        std::string node = Where(g);
        std::string type = c.value("type", std::string());
        where_ = node + " " + type;
        const ComponentType* t = registry_.Find(type);
        // An abstract type is registered without a create function, so it is reported like an
        // unknown one. The component is skipped and the rest of the node is still built.
        if (!t || !t->create) return Error("unknown component type \"" + type + "\"");
        eng::Component* comp = g->AddComponentPtr(t->create());
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            // Must be set before the setter runs, because Defer copies it into the binding and
            // Error prints it.
            where_ = node + " " + type + "." + it.key();
            const FieldInfo* f = t->fields.Field(it.key());
            if (!f)
                Error("unknown field");
            else if (!f->set(*comp, it.value(), *this))
                Error("bad value " + it.value().dump());
        }
        where_ = node;
    }

    // A missing or malformed value gives the default, since a refused Read leaves v untouched.
    static Vec2 V2(const json& j, const char* k, Vec2 def) {
        Vec2 v = def;
        if (j.contains(k)) fieldcodec::Read(j[k], v);
        return v;
    }

    void ApplyRect(RectTransform& rt, const json& r) {
        rt.SetAnchors(V2(r, "anchorMin", rt.anchorMin()), V2(r, "anchorMax", rt.anchorMax()));
        rt.SetPivot(V2(r, "pivot", rt.pivot()));
        rt.SetAnchoredPosition(V2(r, "pos", rt.anchoredPosition()));
        rt.SetSizeDelta(V2(r, "size", rt.sizeDelta()));
        // These have no current value as a fallback, so they are applied only when written;
        // otherwise a default would overwrite the position and size set above.
        if (r.contains("offsetMin")) rt.SetOffsetMin(V2(r, "offsetMin", {}));
        if (r.contains("offsetMax")) rt.SetOffsetMax(V2(r, "offsetMax", {}));
        Vec2 s = V2(r, "scale", {1, 1});
        rt.SetLocalScale({s.x, s.y, 1});
        if (r.contains("rotation") && r["rotation"].is_number())
            rt.SetZRotation(r["rotation"].get<float>());
    }

    void ApplyTransform(Transform& t, const json& j) {
        Vec3 v;
        // v is shared by the three steps, so each setter runs only after its own Read succeeded;
        // otherwise it would get the previous member's value.
        if (j.contains("pos") && fieldcodec::Read(j["pos"], v)) t.SetLocalPosition(v);
        if (j.contains("euler") && fieldcodec::Read(j["euler"], v)) t.SetLocalEulerAngles(v);
        if (j.contains("scale") && fieldcodec::Read(j["scale"], v)) t.SetLocalScale(v);
    }

    const Prefab& prefab_;
    const std::map<std::string, AssetPtr>& held_;
    ComponentRegistry& registry_;
    GameObject* root_ = nullptr;
    std::string where_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<GameObject*, bool>> wanted_;
};

// Walks the raw JSON without creating any component, so it can run before the assets are loaded.
// Unknown types and fields are passed over silently here, as the Builder reports them on
// instantiation. A key used twice is added twice.
void CollectKeys(const json& node, ComponentRegistry& registry, std::vector<std::string>& out) {
    auto add = [&](const json& v) {
        if (v.is_string() && !v.get<std::string>().empty()) out.push_back(v.get<std::string>());
    };
    if (node.contains("components") && node["components"].is_array()) {
        for (const json& c : node["components"]) {
            if (!c.is_object()) continue;
            const ComponentType* t = registry.Find(c.value("type", std::string()));
            if (!t) continue;
            for (auto it = c.begin(); it != c.end(); ++it) {
                const FieldInfo* f = t->fields.Field(it.key());
                if (!f || !f->isAsset) continue;
                if (it.value().is_array())
                    for (const json& v : it.value()) add(v);
                else
                    add(it.value());
            }
        }
    }
    if (node.contains("children") && node["children"].is_array())
        for (const json& c : node["children"]) CollectKeys(c, registry, out);
}

// Node loops over "components" and "children" without checking them, so a tree must pass here
// before it is built.
bool CheckShape(const json& node, std::string& error) {
    if (!node.is_object()) return (error = "a node is not an object", false);
    if (node.contains("components") && !node["components"].is_array())
        return (error = "\"components\" is not a list", false);
    if (node.contains("children")) {
        if (!node["children"].is_array()) return (error = "\"children\" is not a list", false);
        for (const json& c : node["children"])
            if (!CheckShape(c, error)) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Prefab> Prefab::Parse(const std::string& text, const std::string& key,
                                      std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return (error = "not valid JSON", nullptr);
    if (!CheckShape(j, error)) return nullptr;
    auto p = std::make_shared<Prefab>();
    p->root_ = std::move(j);
    p->SetKey(key);
    return p;
}

std::vector<std::string> Prefab::Dependencies() const {
    std::vector<std::string> keys;
    CollectKeys(root_, ComponentRegistry::Shared(), keys);
    // unique drops only neighbouring duplicates, hence the sort: b, a, b becomes a, b, b and then
    // a, b.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

GameObject* Prefab::Instantiate(Transform* parent, std::vector<std::string>* problems,
                                ComponentRegistry* registry) const {
    Builder b(*this, held_, registry ? *registry : ComponentRegistry::Shared());
    bool parentIsRect = dynamic_cast<RectTransform*>(parent) != nullptr;
    // Under a rect parent the root becomes a rect too, unless it has a "transform" member. A
    // "rect" member makes it one in either case.
    b.Node(root_, parent, parentIsRect && !root_.contains("transform"));
    b.Finish();
    // Replaces what the caller's list held. The root is returned even when there were problems.
    if (problems) *problems = b.problems;
    return b.root();
}

}  // namespace eng
