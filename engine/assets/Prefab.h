#pragma once
// An object template: a JSON tree of named nodes with transforms and
// components. A node:
//   { "name": "Btn_Ok", "active": true,
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "pos": [0, 0], "size": [100, 100], "offsetMin": [0, 0],
//               "offsetMax": [0, 0], "scale": [1, 1], "rotation": 0 },
//     "transform": { "pos": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "Image", "sprite": "sprites/ui/btn", ... } ],
//     "children": [ ... ] }
// A node with "rect", or under a node with one, gets a RectTransform.
// Component fields are set by name through the component registry; node
// and component references are paths from the template's root ("" is the
// root itself). Every field is set before any component wakes.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace eng {

class GameObject;
class Transform;
class ComponentRegistry;

class Prefab : public Asset {
  public:
    // Null (and the reason in `error`) when the text is not a prefab.
    static std::shared_ptr<Prefab> Parse(const std::string& text, const std::string& key,
                                         std::string& error);

    // Builds the tree under `parent` (a scene root when null). Problems
    // (unknown types or fields, missing references or assets) are logged
    // with the template's key and listed in `problems`; the object is still
    // built with what could be set.
    GameObject* Instantiate(Transform* parent, std::vector<std::string>* problems = nullptr,
                            ComponentRegistry* registry = nullptr) const;

    // Catalog keys its fields name (the catalog loads them first).
    std::vector<std::string> Dependencies() const;
    void Hold(const std::string& key, AssetPtr asset) { held_[key] = std::move(asset); }
    const nlohmann::json& json() const { return root_; }

  private:
    nlohmann::json root_;
    std::map<std::string, AssetPtr> held_;
};

using PrefabPtr = std::shared_ptr<Prefab>;

}  // namespace eng
