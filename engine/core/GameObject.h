/*
 * Keeps a tree of nodes in which each node owns its transform, components and children through
 * unique_ptr, while the parent and scene are plain back pointers. The component lookups are
 * templates that test the transform first and then the component list in order, and the searches
 * through children and parents are built on those one-node lookups. Components marked for
 * destruction stay in the list but are passed over. Creation goes through the static functions, as
 * the constructor is private, and so are the steps that move nodes or tear them down.
 */
#pragma once
// A named node of the scene tree: a transform, components and children.
// Objects are created into the active scene or under a parent, and are
// destroyed at the end of the frame (Engine::Destroy).
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FastCast.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject : public Object {
  public:
    // TransformT lets UI objects carry a rect transform.
    template <class TransformT = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool active = true) {
        // TransformT must derive from Transform, because the unique_ptr converts to the base type
        // in this call.
        return CreateWith(std::make_unique<TransformT>(), std::move(name), parent, active);
    }
    static GameObject* CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                  Transform* parent, bool active = true);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_.get(); }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // The raw pointer is taken first because c is empty after the move. The caller gets a
        // pointer it does not own.
        T* raw = c.get();
        AddComponentPtr(std::move(c));
        return raw;
    }
    Component* AddComponentPtr(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        // The transform lives outside components_, so it needs its own test. If T is a base type
        // that the transform also matches, the transform is returned ahead of any component.
        if (auto* t = FastCast<T>(transform_.get())) return t;
        for (const auto& c : components_)
            if (auto* t = FastCast<T>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (auto* t = FastCast<T>(transform_.get())) out.push_back(t);
        for (const auto& c : components_)
            if (auto* t = FastCast<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive node ends the search for its whole branch, since its children are not
        // visited either.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        // Depth first: this node wins over its children, and the first child's whole branch is
        // searched before the second child.
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // The search starts at this node itself, so a match here hides one further up. Inactive
        // nodes are searched too.
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy (Transform offers the same).
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* FindChild(std::string_view name) const;  // direct child
    GameObject* Find(std::string_view path) const;       // "a/b/c"
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);
    std::string Path() const;  // "Root/Child/Leaf"

    // First active object with this name in any loaded scene; a path
    // "Root/Child" starts from a root object.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive);
    // The bool of the two-argument Find has no default, so a call with the name alone picks the
    // const member Find instead.
    static GameObject* FindByName(std::string_view name) { return Find(name, false); }

  private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    GameObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // Results of the whole subtree go into the one out vector, a node's own matches before
        // those of its children.
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_)
            child->template CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActive();
    // The result carries ownership: unless it is handed on, for instance to AttachTo as self, the
    // node is deleted with it.
    std::unique_ptr<GameObject> Detach();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, size_t index);
    void SetScene(Scene* scene);
    void TeardownTree();  // OnDisable/OnDestroy of the whole subtree
    bool IsDestroyingTree() const;
    void RemoveComponentNow(Component* c);

    std::string name_;
    // Members are destroyed in reverse order of declaration, so whatever the destructor body
    // leaves goes children first, then components, then the transform.
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so a new node counts as inactive until this
    // flag is set.
    bool activeInHierarchy_ = false;
    bool tornDown_ = false;
};

}  // namespace eng
