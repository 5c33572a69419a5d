#pragma once
// Loads assets by catalog key from the content folder. A key names
// content/<key> when that file exists, else content/<key> plus the first of
// ".prefab.json", ".mat.json", ".json", ".svg", ".png", ".wav", ".txt" that
// exists; a key ending ".png" also finds the ".svg" of the same stem.
//
// Requests complete on the main thread, never inside the call: at the next
// pump (the start of a frame, and the engine's settle pass after the
// routines), which also serves the loads that completing them asks for. Two requests for one key
// make one load and get the same object, in request order. A loaded key stays until Release; a key
// released while loading is handed to its waiting callers and then dropped. An unknown key or a
// broken file gives null and an error naming the key.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"

namespace eng {

class AssetCatalog {
  public:
    using Callback = std::function<void(AssetPtr)>;
    // Reads a file into an asset; null when the file is broken.
    // `dependencies` receives catalog keys that must load first.
    using Loader = std::function<AssetPtr(const std::string& path, const std::string& key,
                                          std::vector<std::string>& dependencies)>;

    // Registers the Input- and Settle-phase systems that complete requests.
    explicit AssetCatalog(std::string contentRoot);
    ~AssetCatalog();
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    static AssetCatalog* Main() { return main_; }
    const std::string& contentRoot() const { return root_; }

    void Load(const std::string& key, Callback done);
    template <class T>
    void Load(const std::string& key, std::function<void(std::shared_ptr<T>)> done) {
        Load(key, [done = std::move(done)](AssetPtr a) { done(AssetCast<T>(a)); });
    }
    // A text asset by path (the same file rules); not kept after delivery.
    void LoadText(const std::string& path, std::function<void(std::shared_ptr<TextAsset>)> done);

    void Release(const std::string& key);
    bool IsLoaded(const std::string& key) const;
    bool IsLoading(const std::string& key) const;
    // The loaded asset of a key, or null (also while it loads).
    AssetPtr Find(const std::string& key) const;
    // The file a key names, or empty.
    std::string ResolvePath(const std::string& key) const;

    // By file extension (".svg", ".prefab.json", ...); the longest match wins.
    void RegisterLoader(const std::string& extension, Loader loader);

    // Completes every request made until now, and the requests their
    // dependencies and callbacks make (the systems call it).
    void Pump();
    uint64_t loadsStarted() const { return loadsStarted_; }
    bool busy() const { return !pending_.empty(); }

  private:
    struct Pending {
        std::string key;
        std::vector<Callback> callbacks;
        std::vector<std::string> waitingFor;  // dependencies still loading
        AssetPtr result;
        bool read = false;
        bool released = false;
        bool textOnly = false;
    };
    static constexpr int kMaxPumpRounds = 32;
    bool PumpRound();  // false when nothing was read or completed
    bool Contains(const Pending* p) const;
    void Complete(Pending& p);
    AssetPtr ReadFile(const std::string& key, bool textOnly, std::vector<std::string>& deps);

    std::string root_;
    Engine::SystemId system_ = 0;
    Engine::SystemId settleSystem_ = 0;
    std::map<std::string, AssetPtr> loaded_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::vector<std::pair<std::string, Loader>> loaders_;
    uint64_t loadsStarted_ = 0;
    static inline AssetCatalog* main_ = nullptr;
};

}  // namespace eng
