/*
 * Switches between scenes by running registered builders. LoadScene only notes a name;
 * ApplyPendingLoad later carries the switch out through LoadSceneNow, which clears the old active
 * scene, builds the new one and then raises onSceneLoaded. The persistent scene stands beside the
 * active one, and a load does not clear it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() {
    Clear();
}

GameObject* Scene::FindRoot(std::string_view name, bool includeInactive) const {
    for (const auto& r : roots_)
        if (r->name() == name && (includeInactive || r->activeInHierarchy())) return r.get();
    return nullptr;
}

void Scene::Clear() {
    // Callbacks may create or destroy objects while we tear down: repeat.
    while (!roots_.empty()) {
        std::vector<std::unique_ptr<GameObject>> doomed;
        doomed.swap(roots_);
        // Every tree in this batch is torn down before its roots are freed, so a callback can
        // still reach objects under the other roots.
        for (auto& r : doomed) r->TeardownTree();
        doomed.clear();
    }
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Empty")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    Clear();
}

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("===>unknown scene " + name);
        return false;
    }
    // A later request replaces this one; an unknown name above leaves an earlier request standing.
    pending_ = name;
    return true;
}

void SceneManager::ApplyPendingLoad() {
    // Taken out before the load, so a LoadScene call made while building stays pending for the
    // next call.
    std::string name = std::move(pending_);
    pending_.clear();
    if (!name.empty()) LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("===>unknown scene " + name);
        return false;
    }
    // The new scene is active before the old one goes, so teardown code that
    // creates objects puts them in the new scene.
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::make_unique<Scene>(name);
    old->Clear();
    old.reset();
    // A copy, so a builder that registers its own name again does not destroy itself while
    // running.
    Builder builder = it->second;
    builder(*active_);
    if (onSceneLoaded) onSceneLoaded(*active_);
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
    if (!root || root->parent()) {
        Log::Error("===>DontDestroyOnLoad needs a root object");
        return;
    }
    if (root->scene() == persistent_.get()) return;
    std::unique_ptr<GameObject> self = root->Detach();
    root->AttachTo(nullptr, persistent_.get(), std::move(self), static_cast<size_t>(-1));
}

std::vector<Scene*> SceneManager::Loaded() {
    return {active_.get(), persistent_.get()};
}

void SceneManager::Clear() {
    if (active_) active_->Clear();
    if (persistent_) persistent_->Clear();
}

}  // namespace eng
