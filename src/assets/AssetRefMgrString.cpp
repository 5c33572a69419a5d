/*
 * Keeps one cached result per catalog key and shares a running load among those who ask for it.
 * GetRes answers from the cache or queues the callback and starts a load, and OnLoaded caches the
 * result and drains the queue. Release drops the cache entry and the queue but leaves the loading
 * mark, by which OnLoaded recognises a key nobody wants any more.
 */
#include "assets/AssetRefMgrString.h"

#include <stdexcept>

#include "core/MyLog.h"
#include "engine/assets/AssetCatalog.h"

AssetRefMgrString::AssetRefMgrString() {
    sInstance = this;
}

AssetRefMgrString::~AssetRefMgrString() {
    if (sInstance == this) sInstance = nullptr;
}

eng::AssetCatalog* AssetRefMgrString::Catalog() {
    return sCatalog ? sCatalog : eng::AssetCatalog::Main();
}

void AssetRefMgrString::GetRes(const std::string& resKey, Callback callback) {
    if (auto it = m_LivingResDict.find(resKey); it != m_LivingResDict.end()) {
        if (callback) callback(it->second);
        return;
    }
    m_QueuedRequests[resKey].push_back(std::move(callback));
    // A key released and requested again during its load joins that same load, since only OnLoaded
    // clears the mark.
    if (m_AsyncOperationHandles.contains(resKey)) return;
    eng::AssetCatalog* catalog = Catalog();
    if (!catalog) {
        MyLog::Error("===>no asset catalog for resKey:" + resKey);
        return;
    }
    // Marked before the call, so a load that completes inside it finds the mark to clear.
    m_AsyncOperationHandles.insert(resKey);
    eng::Weak<AssetRefMgrString> self(this);
    catalog->Load(resKey, [self, resKey](eng::AssetPtr asset) {
        if (AssetRefMgrString* mgr = self.Get()) mgr->OnLoaded(resKey, std::move(asset));
    });
}

void AssetRefMgrString::OnLoaded(const std::string& resKey, eng::AssetPtr asset) {
    m_AsyncOperationHandles.erase(resKey);
    auto queue = m_QueuedRequests.find(resKey);
    if (queue == m_QueuedRequests.end()) {
        // Released while loading: nobody holds it, so it must not stay loaded.
        MyLog::Error("should contain at least one!!");
        if (eng::AssetCatalog* catalog = Catalog()) catalog->Release(resKey);
        return;
    }
    // A failed load is cached as null until released, like any other.
    m_LivingResDict[resKey] = asset;
    while (!queue->second.empty()) {
        // Moved out and popped before it runs, because a callback that releases the key destroys
        // this queue.
        Callback cb = std::move(queue->second.front());
        queue->second.pop_front();
        if (cb) cb(asset);
        queue = m_QueuedRequests.find(resKey);  // a callback may release the key
        if (queue == m_QueuedRequests.end()) break;
    }
}

void AssetRefMgrString::Release(const std::string& resKey) {
    if (m_LivingResDict.erase(resKey) > 0)
        if (eng::AssetCatalog* catalog = Catalog()) catalog->Release(resKey);
    m_QueuedRequests.erase(resKey);
}

// A failed load counts as cached, so it returns null here instead of throwing.
eng::AssetPtr AssetRefMgrString::SyncGet(const std::string& resKey) const {
    auto it = m_LivingResDict.find(resKey);
    if (it == m_LivingResDict.end()) {
        MyLog::Error("resKey:" + resKey + " 还未被缓存!");
        throw std::out_of_range("resKey:" + resKey + " 还未被缓存!");
    }
    return it->second;
}
