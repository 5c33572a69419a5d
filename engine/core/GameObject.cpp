/*
 * Keeps the tree of objects: each one is owned by its parent's child list or, without a parent, by
 * its scene's root list. Moves go through Detach and AttachTo, which pass that ownership along,
 * while RefreshActive carries activity changes down to components and children. Callbacks can run
 * in the middle of these walks and change the lists, which is why those loops go by index and read
 * the size again.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject* GameObject::CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                   Transform* parent, bool active) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    raw->transform_ = std::move(transform);
    raw->transform_->Attach(raw);
    raw->activeSelf_ = active;
    GameObject* p = parent ? parent->gameObject() : nullptr;
    // Without a parent the object becomes a root of the active scene.
    Scene* scene = p ? p->scene_ : &Engine::Get().scenes().active();
    raw->AttachTo(p, scene, std::move(go), static_cast<size_t>(-1));
    raw->RefreshActive();
    return raw;
}

// The transform goes last, so children and components can still reach it while they are being
// destroyed.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
    transform_.reset();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_) && !IsDestroyingTree();
    // An unchanged result ends the walk here: switching a parent on does not wake what lies below
    // a child that is itself switched off.
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks, because Activate reads it to decide whether the component goes
    // live.
    activeInHierarchy_ = now;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != now) return;  // a callback flipped us back
        Component* c = components_[i].get();
        if (now)
            c->Activate();
        else
            c->Deactivate();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

bool GameObject::IsDestroyingTree() const {
    return tornDown_;
}

Component* GameObject::AddComponentPtr(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(this);
    components_.push_back(std::move(component));
    // On an inactive object Awake waits until RefreshActive first finds the object active.
    if (activeInHierarchy_) raw->Activate();
    return raw;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A root given no parent again is not stopped here; it moves to the end of its scene's roots.
    if (parent == parent_ && parent) return;
    for (GameObject* g = parent; g; g = g->parent_) {
        if (g == this) {
            Log::Error("===>SetParent: " + name_ + " cannot go under its own child");
            return;
        }
    }
    // World values have to be read before Detach, while the old parent still counts towards them.
    Vec3 pos = transform_->position();
    Quat rot = transform_->rotation();
    Vec3 scale = transform_->lossyScale();
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<GameObject> self = Detach();
    AttachTo(parent, scene, std::move(self), static_cast<size_t>(-1));
    if (worldPositionStays) {
        transform_->SetPosition(pos);
        transform_->SetRotation(rot);
        Vec3 ps = parent ? parent->transform_->lossyScale() : Vec3::One();
        // World scale 2 under a parent of scale 4 gives local scale 0.5. On an axis where the
        // parent's scale is almost zero, the world value is used undivided.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        transform_->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    RefreshActive();
}

// The caller receives the only owner, so dropping the result deletes the object. scene_ keeps its
// value, and the object must be in its list when this is called.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self,
                          size_t index) {
    parent_ = parent;
    if (transform_) transform_->ParentChanged();
    SetScene(scene);
    auto& list = parent ? parent->children_ : scene->roots_;
    // An index past the end appends: the size_t(-1) passed by CreateWith and SetParent becomes 3
    // in a list of three.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetScene(scene);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Follows child names step by step, inactive ones included. Empty steps are skipped, so "a//b"
// equals "a/b" and an empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        cur = cur->FindChild(step);
    }
    return const_cast<GameObject*>(cur);
}

size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    GameObject* p = parent_;
    Scene* s = scene_;
    std::unique_ptr<GameObject> self = Detach();
    // The index counts in the list without this object: moving A to 1 in {A, B, C} gives {B, A,
    // C}.
    AttachTo(p, s, std::move(self), index);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

namespace {
// Searches depth first, an object before its children. An inactive object hides its whole subtree
// unless includeInactive is set, whereas one being destroyed is only passed over and its children
// are still searched.
GameObject* FindByNameIn(GameObject* g, std::string_view name, bool includeInactive) {
    if (!includeInactive && !g->activeInHierarchy()) return nullptr;
    if (g->name() == name && !g->IsDestroying()) return g;
    for (const auto& c : g->children())
        if (GameObject* r = FindByNameIn(c.get(), name, includeInactive)) return r;
    return nullptr;
}
}  // namespace

// A name with a slash starts at a root and follows the path down; a plain name matches at any
// depth. Scenes are tried in the order Loaded gives them.
GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    if (!Engine::Exists()) return nullptr;
    size_t slash = nameOrPath.find('/');
    for (Scene* scene : Engine::Get().scenes().Loaded()) {
        if (slash != std::string_view::npos) {
            GameObject* root = scene->FindRoot(nameOrPath.substr(0, slash), includeInactive);
            if (!root) continue;
            GameObject* g = root->Find(nameOrPath.substr(slash + 1));
            if (g && (includeInactive || g->activeInHierarchy())) return g;
            continue;
        }
        for (const auto& root : scene->roots())
            if (GameObject* r = FindByNameIn(root.get(), nameOrPath, includeInactive)) return r;
    }
    return nullptr;
}

void GameObject::TeardownTree() {
    if (tornDown_) return;
    // Must come before RefreshActive, which reads it through IsDestroyingTree and so finds the
    // object inactive.
    tornDown_ = true;
    RefreshActive();  // OnDisable everywhere below, parents first
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Teardown();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->TeardownTree();
}

void GameObject::RemoveComponentNow(Component* c) {
    c->Teardown();
    // Looked up only after Teardown, whose callbacks may have changed the list.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [c](const auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

}  // namespace eng
