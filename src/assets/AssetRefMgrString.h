#pragma once
// Loads assets by catalog key and keeps each until it is released. Requests
// for one key made while it loads share one load and are answered in
// request order; a cached key is answered before GetRes returns.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

namespace eng {
class AssetCatalog;
}

class AssetRefMgrString : public eng::Component {
  public:
    using Callback = std::function<void(eng::AssetPtr)>;

    AssetRefMgrString();
    ~AssetRefMgrString() override;
    static AssetRefMgrString* Instance() { return sInstance; }
    const char* TypeName() const override { return "AssetRefMgrString"; }

    void GetRes(const std::string& resKey, Callback callback);
    // Frees the key for every holder. A key released while it loads is freed
    // when its load completes; its queued callbacks are dropped.
    void Release(const std::string& resKey);
    // The cached asset as T (null when of another type). A key that is not
    // cached is logged and throws std::out_of_range.
    template <class T>
    std::shared_ptr<T> SyncGetRes(const std::string& resKey) {
        return std::dynamic_pointer_cast<T>(SyncGet(resKey));
    }
    bool IsCached(const std::string& resKey) const { return m_LivingResDict.contains(resKey); }
    bool IsLoading(const std::string& resKey) const {
        return m_AsyncOperationHandles.contains(resKey);
    }

    // The catalog it loads from: the main one unless set (tests).
    static void SetCatalog(eng::AssetCatalog* catalog) { sCatalog = catalog; }
    static eng::AssetCatalog* Catalog();

  private:
    eng::AssetPtr SyncGet(const std::string& resKey) const;
    void OnLoaded(const std::string& resKey, eng::AssetPtr asset);

    std::map<std::string, eng::AssetPtr> m_LivingResDict;
    std::set<std::string> m_AsyncOperationHandles;
    std::map<std::string, std::deque<Callback>> m_QueuedRequests;
    static inline AssetRefMgrString* sInstance = nullptr;
    static inline eng::AssetCatalog* sCatalog = nullptr;
};
