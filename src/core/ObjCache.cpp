/*
 * Builds each shared pool on first use, as a static inside its accessor, so no pool depends on the
 * initialisation order of globals. Objects are reset when put back, not when taken out.
 */
#include "core/ObjCache.h"

MyObjPool<AAItem>& ObjCache::sAAItemPool() {
    static MyObjPool<AAItem> pool(
        20, [](AAItem& i) { i.ResetAAItem(); }, "-- sAAItemPool --");
    return pool;
}

MyObjPool<std::vector<int>>& ObjCache::sListIntPool() {
    static MyObjPool<std::vector<int>> pool(
        3, [](std::vector<int>& l) { l.clear(); }, "--sListIntPool--");
    return pool;
}

MyObjPool<std::set<int>>& ObjCache::sHashSetIntPool() {
    static MyObjPool<std::set<int>> pool(
        3, [](std::set<int>& s) { s.clear(); }, "--sHashSetIntPool--");
    return pool;
}

void AAItemList::ResetAAItemList() {
    // Moving leaves the entries empty, so the list is cleared afterwards.
    for (auto& item : mAAItems) ObjCache::Put(std::move(item));
    mAAItems.clear();
}
