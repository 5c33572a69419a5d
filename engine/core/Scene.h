#pragma once
// Scenes hold root objects. The scene manager loads scenes by name from
// registered builders; objects marked to survive live in a scene of their
// own that is never unloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name, bool includeInactive = true) const;
    // Tears every object down now (OnDisable, OnDestroy) and frees it.
    void Clear();

  private:
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // The switch happens at the end of the frame; false for an unknown name.
    bool LoadScene(const std::string& name);
    // Switches at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    bool HasPendingLoad() const { return !pending_.empty(); }
    void ApplyPendingLoad();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    // Moves a root object into the scene that survives loads.
    void DontDestroyOnLoad(GameObject* root);
    // Active scene first, then the persistent one.
    std::vector<Scene*> Loaded();
    void Clear();  // unloads everything (engine shutdown)

    // Raised after a scene was built.
    std::function<void(Scene&)> onSceneLoaded;

  private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
};

}  // namespace eng
