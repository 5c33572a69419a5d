/*
 * Resolves aliases through the manual table and tracks which loaded assets to give up again.
 * AsyncInit must have loaded the table before any alias can be resolved. Level pieces are swapped
 * as a set by LoadGameRes and then read with GetGameRes, while a home background replaces the one
 * before it. Goods and textures stay cached until their own release call. All loading and
 * releasing goes through AssetRefMgrString.
 */
#include "assets/ManualCache.h"

#include <stdexcept>

#include "assets/AssetRefMgrString.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"
#include "platform/MyPlatformUtils.h"

ManualCache::ManualCache() {
    sInstance = this;
}

ManualCache::~ManualCache() {
    if (sInstance == this) sInstance = nullptr;
}

eng::Routine ManualCache::AsyncInit() {
    co_await AliasTable::Load(kTablePath, &m_resManualDict);
    if (!m_resManualDict) co_return;
    MyLog::Info("ManualCache::AsyncInit ok!");
}

std::string ManualCache::GetResKey(const std::string& aliasName) const {
    // A table that has not loaded is treated like one that lacks the alias: both throw.
    if (const std::string* key = m_resManualDict ? m_resManualDict->Find(aliasName) : nullptr)
        return *key;
    const std::string msg = "====> aliasName:" + aliasName + " not in m_resManualDict";
    if (MyPlatformUtils::IsDebug()) MyLog::Error(msg);
    throw std::out_of_range(msg);
}

eng::Routine ManualCache::LoadGameRes(std::vector<std::string> resList) {
    auto* refs = AssetRefMgrString::Instance();
    std::vector<std::pair<std::string, AAItemPtr>> incoming;
    for (const std::string& alias : resList) {
        const std::string key = GetResKey(alias);
        // Going from pieces A and B to B and C takes B out of the old set, so only A is released
        // below.
        _oldRes.erase(key);  // shared with the previous level: keep it loaded
        AAItemPtr item = ObjCache::GetAAItem();
        refs->GetRes(key, [item](eng::AssetPtr asset) { item->Complete(asset); });
        incoming.emplace_back(key, item);
    }
    for (const auto& [key, res] : _oldRes) refs->Release(key);
    _oldRes.clear();
    // Every load was requested above, so they overlap, and waiting in list order delays none of
    // them.
    for (auto& [key, item] : incoming) {
        co_await *item;
        const eng::AssetPtr* asset = item->As<eng::AssetPtr>();
        // A failed load or an asset that is no prefab is stored as null, but its key stays in the
        // set so that it is released later.
        _oldRes[key] = asset ? eng::AssetCast<eng::Prefab>(*asset) : nullptr;
        ObjCache::Put(std::move(item));
    }
}

eng::PrefabPtr ManualCache::GetGameRes(const std::string& alias) const {
    // An alias unknown to the table throws here; null is only for a known alias outside the
    // current set or one whose load gave no prefab.
    auto it = _oldRes.find(GetResKey(alias));
    if (it == _oldRes.end()) {
        MyLog::Error("游戏资源未被提前加载:" + alias);
        return nullptr;
    }
    return it->second;
}

void ManualCache::ReleaseGameRes() {
    for (const auto& [key, res] : _oldRes) AssetRefMgrString::Instance()->Release(key);
    _oldRes.clear();
}

void ManualCache::AsyncLoadGoods(int goodId, std::function<void(eng::PrefabPtr)> callback) {
    AssetRefMgrString::Instance()->GetRes(GetGoodResKey(goodId), [callback](eng::AssetPtr a) {
        if (callback) callback(eng::AssetCast<eng::Prefab>(a));
    });
}

void ManualCache::ReleaseGoods(int goodId) {
    AssetRefMgrString::Instance()->Release(GetGoodResKey(goodId));
}

// Takes a catalog key directly, without the alias table.
void ManualCache::AsyncLoadTexture2d(const std::string& key,
                                     std::function<void(eng::SpritePtr)> callback) {
    AssetRefMgrString::Instance()->GetRes(key, [callback](eng::AssetPtr a) {
        if (auto sprite = eng::AssetCast<eng::Sprite>(a); sprite && callback) callback(sprite);
    });
}

void ManualCache::ReleaseTexture2d(const std::string& key) {
    AssetRefMgrString::Instance()->Release(key);
}

AAItemPtr ManualCache::GetHomeBgAAItem(int bgId) {
    // Background 3 is looked up as alias "bg_3".
    if (!m_HomeBgRes) m_HomeBgRes = std::make_unique<OnceRes>("bg_");
    return m_HomeBgRes->Load(bgId);
}

std::string ManualCache::OnceRes::GetResKey(int index) const {
    return ManualCache::Instance()->GetResKey(_prefix + std::to_string(index));
}

AAItemPtr ManualCache::OnceRes::Load(int index) {
    AAItemPtr item = ObjCache::GetAAItem();
    const std::string key = GetResKey(index);
    AssetRefMgrString::Instance()->GetRes(key, [this, item, index](eng::AssetPtr asset) {
        // What is current now goes, not what was current at the request: two
        // overlapping loads must not leave the first one loaded for good.
        const int previous = _curLoadedIndex;
        _curLoadedIndex = index;
        item->Complete(asset);
        // With 1 loaded and 3 arriving, 1 is released. The initial -1 means there is nothing to
        // release, and loading the same index again must not free what was just delivered.
        if (previous >= 0 && previous != index)
            AssetRefMgrString::Instance()->Release(GetResKey(previous));
    });
    return item;
}
