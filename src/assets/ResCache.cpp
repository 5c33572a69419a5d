/*
 * Looks up aliases in the queue table and requests their assets from AssetRefMgrString. AsyncInit
 * loads the table and then starts Preload on its own, so it ends without waiting for the assets.
 * Callers can wait on an item, take a callback, or read at once with SyncGetRes, which needs the
 * asset to be cached already.
 */
#include "assets/ResCache.h"

#include <memory>
#include <stdexcept>

#include "assets/AssetRefMgrString.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"

namespace {
std::string MissingAlias(const std::string& alias) {
    return "====>alias:" + alias + " 不在 m_resQueueDict中";
}
}  // namespace

ResCache::ResCache() {
    sInstance = this;
}

ResCache::~ResCache() {
    if (sInstance == this) sInstance = nullptr;
}

eng::Routine ResCache::AsyncInit() {
    co_await AliasTable::Load(kTablePath, &m_resQueueDict);
    if (!m_resQueueDict) co_return;
    StartRoutine(Preload());
}

// Dereferences the table unchecked: AsyncInit starts this only once the table is there.
eng::Routine ResCache::Preload() {
    co_await eng::WaitNextFrame();
    auto* refs = AssetRefMgrString::Instance();
    if (!refs) co_return;
    auto loaded = std::make_shared<size_t>(0);
    for (const auto& [alias, key] : m_resQueueDict->entries())
        refs->GetRes(key, [loaded](eng::AssetPtr) { ++*loaded; });
}

// Null also while the table has not loaded. The pointer refers into the table itself.
const std::string* ResCache::Resolve(const std::string& alias) const {
    return m_resQueueDict ? m_resQueueDict->Find(alias) : nullptr;
}

AAItemPtr ResCache::AsyncLoadAAItem(const std::string& alias) {
    const std::string* key = Resolve(alias);
    if (!key) {
        MyLog::Error(MissingAlias(alias));
        throw std::logic_error(MissingAlias(alias));
    }
    AAItemPtr item = ObjCache::GetAAItem();
    // A cached key completes the item before this returns, so the caller may receive one that is
    // already finished.
    AssetRefMgrString::Instance()->GetRes(*key,
                                          [item](eng::AssetPtr asset) { item->Complete(asset); });
    return item;
}

std::vector<AAItemPtr> ResCache::AsyncLoadAAItemList(const std::vector<std::string>& aliases) {
    std::vector<AAItemPtr> items;
    items.reserve(aliases.size());
    // The first unknown alias throws out of the loop; loads requested before it carry on.
    for (const auto& alias : aliases) items.push_back(AsyncLoadAAItem(alias));
    return items;
}

void ResCache::AsyncLoadTemplate(const std::string& alias,
                                 std::function<void(eng::PrefabPtr)> callback) {
    const std::string* key = Resolve(alias);
    if (!key) {
        MyLog::Error(MissingAlias(alias));
        if (callback) callback(nullptr);
        return;
    }
    AssetRefMgrString::Instance()->GetRes(*key, [callback](eng::AssetPtr asset) {
        if (callback) callback(eng::AssetCast<eng::Prefab>(asset));
    });
}

template <class T>
std::shared_ptr<T> ResCache::SyncGetRes(const std::string& alias) {
    const std::string* key = Resolve(alias);
    // An asset not cached yet throws std::out_of_range further down, which is also a
    // std::logic_error, so one handler covers both cases.
    if (!key) throw std::logic_error(MissingAlias(alias));
    return AssetRefMgrString::Instance()->SyncGetRes<T>(*key);
}
// The template body lives in this source file, so another asset type needs its own line here to
// link.
template std::shared_ptr<eng::Prefab> ResCache::SyncGetRes<eng::Prefab>(const std::string&);

AAItemList MakeAAItemList(const std::vector<std::string>& aliases) {
    AAItemList list;
    list.mAAItems = ResCache::Instance()->AsyncLoadAAItemList(aliases);
    return list;
}
