/*
 * Gives the app one place to take and return pooled objects, with Put overloaded by type. Whoever
 * returns an object must stop using it, since the next Get may hand the same one to someone else.
 */
#pragma once
// The app's shared pools.
#include <memory>
#include <set>
#include <vector>

#include "core/AAItem.h"
#include "core/MyObjPool.h"

class ObjCache {
  public:
    static MyObjPool<AAItem>& sAAItemPool();
    static MyObjPool<std::vector<int>>& sListIntPool();
    static MyObjPool<std::set<int>>& sHashSetIntPool();

    static AAItemPtr GetAAItem() { return sAAItemPool().Get(); }
    static void Put(AAItemPtr item) { sAAItemPool().Put(std::move(item)); }
    static std::shared_ptr<std::vector<int>> GetListInt() { return sListIntPool().Get(); }
    static void Put(std::shared_ptr<std::vector<int>> list) { sListIntPool().Put(std::move(list)); }
    static std::shared_ptr<std::set<int>> GetHashSetInt() { return sHashSetIntPool().Get(); }
    static void Put(std::shared_ptr<std::set<int>> set) { sHashSetIntPool().Put(std::move(set)); }
    // Returns the items inside the list to their pool; the list object itself stays with the
    // caller.
    static void Put(AAItemList& list) { list.ResetAAItemList(); }
};
