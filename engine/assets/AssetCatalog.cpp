/*
 * Turns keys into files of the content folder, reads them with the loader that fits the file's
 * extension, and keeps the results by key until they are released. Load and LoadText only queue a
 * request; reading and answering happen in Pump, which the engine calls twice a frame. A pump
 * round reads what is unread, queues a prefab's dependencies as requests of their own, then
 * completes the requests that wait for nothing. Callbacks run inside the pump and may change both
 * the queue and the loaded assets.
 */
#include "engine/assets/AssetCatalog.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/MaterialLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives nullopt, while an
// empty one gives an empty text.
std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keys come from data; keep them inside the content folder.
bool SafeKey(const std::string& key) {
    // A leading slash is refused because joining an absolute path to the root would replace the
    // root.
    if (key.empty() || key[0] == '/' || key.find('\\') != std::string::npos) return false;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. The <= also looks at
    // the empty segment after a trailing slash; i then becomes size + 1 and the loop ends.
    for (size_t i = 0; i <= key.size();) {
        size_t j = key.find('/', i);
        if (j == std::string::npos) j = key.size();
        if (key.compare(i, j - i, "..") == 0) return false;
        i = j + 1;
    }
    return true;
}

// Optional "<file>.meta.json": {"pivot": [x, y], "border": [left, bottom, right, top]}.
void ApplySpriteMeta(Sprite& s, const std::string& path) {
    auto text = ReadAll(path + ".meta.json");
    if (!text) return;
    // Parsing without exceptions gives a discarded value for malformed text; that is no object, so
    // the sprite keeps its defaults. Pivot and border are taken independently, and one with the
    // wrong number of entries is ignored.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return;
    if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2)
        s.SetPivot({j["pivot"][0].get<float>(), j["pivot"][1].get<float>()});
    if (j.contains("border") && j["border"].is_array() && j["border"].size() == 4)
        s.SetBorder({j["border"][0].get<float>(), j["border"][1].get<float>(),
                     j["border"][2].get<float>(), j["border"][3].get<float>()});
}

AssetPtr LoadSvg(const std::string& path, const std::string&, std::vector<std::string>&) {
    auto text = ReadAll(path);
    if (!text) return nullptr;
    auto s = Sprite::FromSvg(std::move(*text));
    if (s) ApplySpriteMeta(*s, path);
    return s;
}

AssetPtr LoadPng(const std::string& path, const std::string&, std::vector<std::string>&) {
    auto s = Sprite::FromSurface(IMG_Load(path.c_str()));
    if (s) ApplySpriteMeta(*s, path);
    return s;
}

AssetPtr ReadTextFile(const std::string& path, const std::string&, std::vector<std::string>&) {
    auto text = ReadAll(path);
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

AssetPtr LoadPrefab(const std::string& path, const std::string& key,
                    std::vector<std::string>& deps) {
    auto text = ReadAll(path);
    if (!text) return nullptr;
    std::string error;
    auto p = Prefab::Parse(*text, key, error);
    if (!p) {
        Log::Error("===>prefab " + key + ": " + error);
        return nullptr;
    }
    // Handed back to PumpRound, which holds the prefab's completion until each of these has been
    // answered.
    deps = p->Dependencies();
    return p;
}

AssetPtr LoadMaterial(const std::string& path, const std::string& key, std::vector<std::string>&) {
    auto text = ReadAll(path);
    if (!text) return nullptr;
    std::string error;
    MaterialPtr m = ParseMaterial(*text, error);
    if (!m) {
        Log::Error("===>material " + key + ": " + error);
        return nullptr;
    }
    m->name = key;
    return m;
}

}  // namespace

// The newest catalog becomes the main one. It pumps by itself only if the engine exists at this
// point; otherwise Pump has to be called by hand.
AssetCatalog::AssetCatalog(std::string contentRoot) : root_(std::move(contentRoot)) {
    main_ = this;
    RegisterLoader(".svg", LoadSvg);
    RegisterLoader(".png", LoadPng);
    RegisterLoader(".json", ReadTextFile);
    RegisterLoader(".txt", ReadTextFile);
    RegisterLoader(".prefab.json", LoadPrefab);
    RegisterLoader(".mat.json", LoadMaterial);
    RegisterLoader(".wav", [](const std::string& path, const std::string&,
                              std::vector<std::string>&) { return AudioClip::Load(path); });
    if (Engine::Exists()) {
        // Once at the start of the frame for what came before it, and in the
        // settle pass for what the frame's routines ask for.
        system_ = Engine::Get().AddSystem(Phase::Input, [this] { Pump(); });
        settleSystem_ = Engine::Get().AddSystem(Phase::Settle, [this] { Pump(); });
    }
}

// Both systems capture this, so they must be removed while the engine lives. The main pointer is
// cleared only if no later catalog has taken it over.
AssetCatalog::~AssetCatalog() {
    if (system_ && Engine::Exists()) {
        Engine::Get().RemoveSystem(system_);
        Engine::Get().RemoveSystem(settleSystem_);
    }
    if (main_ == this) main_ = nullptr;
}

// A known extension gets its loader replaced. The list stays sorted longest first because ReadFile
// takes the first match: "box.prefab.json" also ends in ".json" and would otherwise be read as
// plain text.
void AssetCatalog::RegisterLoader(const std::string& extension, Loader loader) {
    for (auto& [ext, fn] : loaders_)
        if (ext == extension) return void(fn = std::move(loader));
    loaders_.emplace_back(extension, std::move(loader));
    std::stable_sort(loaders_.begin(), loaders_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::string AssetCatalog::ResolvePath(const std::string& key) const {
    if (!SafeKey(key)) return {};
    fs::path base = fs::path(root_) / key;
    // With an error_code, a file system error counts as "no such file" instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) {
        return base.string();
    }
    // The order decides between files that share a stem: for "ui/box", box.prefab.json wins over
    // box.json, and an SVG wins over a PNG.
    for (const char* ext : {".prefab.json", ".mat.json", ".json", ".svg", ".png", ".wav", ".txt"}) {
        fs::path p = base;
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // A key that names a PNG which does not exist falls back to the SVG of the same stem:
    // "ui/a.png" finds ui/a.svg.
    if (EndsWith(key, ".png")) {
        fs::path svg = fs::path(root_) / (key.substr(0, key.size() - 4) + ".svg");
        if (fs::is_regular_file(svg, ec)) return svg.string();
    }
    return {};
}

void AssetCatalog::Load(const std::string& key, Callback done) {
    // Joins a request already under way, so the file is read once for all callers. Text requests
    // are skipped because they carry raw text, and released ones because their result will not be
    // kept.
    for (auto& p : pending_) {
        if (p->key == key && !p->textOnly && !p->released) {
            p->callbacks.push_back(std::move(done));
            return;
        }
    }
    auto it = loaded_.find(key);
    auto p = std::make_unique<Pending>();
    p->key = key;
    p->callbacks.push_back(std::move(done));
    if (it != loaded_.end()) {
        // Already here: still answered at the next pump, like every request.
        p->result = it->second;
        p->read = true;
    } else {
        // Counts requests that have to read a file; joined requests, answers from loaded_ and text
        // requests do not count.
        ++loadsStarted_;
    }
    pending_.push_back(std::move(p));
}

// Gives the file's raw text whatever its extension, so a prefab comes as its JSON. Such requests
// are neither joined nor kept: each call reads the file again, and a failure reaches the callback
// as null.
void AssetCatalog::LoadText(const std::string& path,
                            std::function<void(std::shared_ptr<TextAsset>)> done) {
    auto p = std::make_unique<Pending>();
    p->key = path;
    p->textOnly = true;
    p->callbacks.push_back([done = std::move(done)](AssetPtr a) { done(AssetCast<TextAsset>(a)); });
    pending_.push_back(std::move(p));
}

void AssetCatalog::Release(const std::string& key) {
    loaded_.erase(key);
    // A request under way is still answered, but its mark keeps Complete from storing the result.
    // Whoever holds a shared pointer to the asset keeps it alive.
    for (auto& p : pending_)
        if (p->key == key && !p->textOnly) p->released = true;
}

bool AssetCatalog::IsLoaded(const std::string& key) const {
    return loaded_.count(key) != 0;
}

bool AssetCatalog::IsLoading(const std::string& key) const {
    for (const auto& p : pending_)
        if (p->key == key && !p->textOnly && !p->released) return true;
    return false;
}

AssetPtr AssetCatalog::Find(const std::string& key) const {
    auto it = loaded_.find(key);
    return it == loaded_.end() ? nullptr : it->second;
}

AssetPtr AssetCatalog::ReadFile(const std::string& key, bool textOnly,
                                std::vector<std::string>& deps) {
    std::string path = ResolvePath(key);
    if (path.empty()) {
        Log::Error("===>asset not found: " + key);
        return nullptr;
    }
    AssetPtr a;
    if (textOnly) {
        a = ReadTextFile(path, key, deps);
    } else {
        for (const auto& [ext, loader] : loaders_) {
            if (EndsWith(path, ext)) {
                a = loader(path, key, deps);
                break;
            }
        }
    }
    if (!a) {
        Log::Error("===>asset failed to load: " + key + " (" + path + ")");
        // A failed asset must not wait for dependencies; with none, it completes in the same round
        // and its callbacks get null.
        deps.clear();
        return nullptr;
    }
    a->SetKey(key);
    return a;
}

void AssetCatalog::Pump() {
    // Everything asked for until now is served in this pump, dependencies and
    // requests made by completion callbacks included: a chain of loads costs
    // no frame per link. Rounds are bounded so a callback that keeps asking
    // cannot hold the frame.
    for (int round = 0; round < kMaxPumpRounds; ++round) {
        // A round that moved nothing ends the pump. Requests left over when the bound is reached
        // stay queued for the next one.
        if (!PumpRound()) break;
    }
}

bool AssetCatalog::PumpRound() {
    // A snapshot, since Load adds to pending_ during the loop below. Growth moves only the
    // unique_ptrs, not the requests, so these pointers stay valid there; requests added now are
    // read in the next round.
    std::vector<Pending*> ready;
    for (auto& p : pending_) ready.push_back(p.get());
    bool progress = false;
    for (Pending* p : ready) {
        if (p->read) continue;
        progress = true;
        std::vector<std::string> deps;
        p->result = ReadFile(p->key, p->textOnly, deps);
        p->read = true;
        for (const std::string& d : deps) {
            if (IsLoaded(d)) continue;
            p->waitingFor.push_back(d);
            // Captures the key rather than the request's address and looks the request up again
            // when the answer comes. The asset itself is ignored, so a dependency that failed also
            // ends the wait and the prefab completes without it.
            Load(d, [this, key = p->key, d](AssetPtr) {
                for (auto& q : pending_) {
                    if (q->key != key) continue;
                    auto& w = q->waitingFor;
                    w.erase(std::remove(w.begin(), w.end(), d), w.end());
                }
            });
        }
    }
    // For a prefab with one new sprite, round 1 reads the prefab and queues the sprite, round 2
    // reads and completes the sprite, which clears the prefab's wait, and round 3 completes the
    // prefab.
    for (Pending* p : ready) {
        if (!p->waitingFor.empty() || !Contains(p)) continue;
        progress = true;
        Complete(*p);
    }
    return progress;
}

bool AssetCatalog::Contains(const Pending* p) const {
    for (const auto& q : pending_)
        if (q.get() == p) return true;
    return false;
}

void AssetCatalog::Complete(Pending& p) {
    // Take the request out first: callbacks may load or release anything.
    std::unique_ptr<Pending> own;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->get() == &p) {
            own = std::move(*it);
            pending_.erase(it);
            break;
        }
    }
    if (!own) return;
    if (own->result && !own->textOnly) {
        // Dependencies are already in loaded_ here, because Complete stores an asset before
        // running the callback that ends the wait. Find gives null for one that failed.
        if (auto prefab = AssetCast<Prefab>(own->result))
            for (const std::string& d : prefab->Dependencies()) prefab->Hold(d, Find(d));
    }
    // Stored before the callbacks run, so Find and IsLoaded already see it inside them. Failures
    // are not stored, so a later Load tries the file again.
    if (!own->textOnly && !own->released && own->result) loaded_[own->key] = own->result;
    for (auto& cb : own->callbacks) cb(own->result);
}

}  // namespace eng
