#pragma once
// Screen layouts and the level object template by alias, through the
// "maingame/cfgs/resQueue" table. Everything in the table is preloaded at
// start-up and never released.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/AliasTable.h"
#include "core/AAItem.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

class ResCache : public eng::Component {
  public:
    static constexpr const char* kTablePath = "maingame/cfgs/resQueue";

    ResCache();
    ~ResCache() override;
    static ResCache* Instance() { return sInstance; }
    const char* TypeName() const override { return "ResCache"; }

    // Loads the table, then (a frame later) requests every key in it.
    eng::Routine AsyncInit();
    bool isTableReady() const { return m_resQueueDict.has_value(); }

    // Completes with the loaded asset (eng::AssetPtr) as res. An alias the
    // table lacks is logged and throws std::logic_error.
    AAItemPtr AsyncLoadAAItem(const std::string& alias);
    std::vector<AAItemPtr> AsyncLoadAAItemList(const std::vector<std::string>& aliases);
    // The template, or null when the load failed, the asset is not a template
    // or the table lacks the alias (logged): the caller always hears back.
    void AsyncLoadTemplate(const std::string& alias, std::function<void(eng::PrefabPtr)> callback);
    // The table names the alias (its layout is part of this build).
    bool Has(const std::string& alias) const { return Resolve(alias) != nullptr; }
    template <class T>
    std::shared_ptr<T> SyncGetRes(const std::string& alias);
    // The catalog key of an alias, or null when the table lacks it.
    const std::string* Resolve(const std::string& alias) const;

    // Belongs to the login.
    bool _completeLogin = false;

  private:
    eng::Routine Preload();
    std::optional<AliasTable> m_resQueueDict;
    static inline ResCache* sInstance = nullptr;
};

// An AAItemList over aliases of the resQueue table, in order.
AAItemList MakeAAItemList(const std::vector<std::string>& aliases);
