#pragma once
// Board pieces, home backgrounds, goods and textures, through the
// "maingame/cfgs/resManual" table. Exactly one level's set of board pieces is
// loaded at a time, and one home background.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AliasTable.h"
#include "core/AAItem.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

class ManualCache : public eng::Component {
  public:
    static constexpr const char* kTablePath = "maingame/cfgs/resManual";

    // A one-slot loader for the aliases <prefix><index>: loading another index
    // releases the one loaded before once the new one has arrived.
    class OnceRes {
      public:
        explicit OnceRes(std::string prefix) : _prefix(std::move(prefix)) {}
        std::string GetResKey(int index) const;
        AAItemPtr Load(int index);
        int loadedIndex() const { return _curLoadedIndex; }

      private:
        int _curLoadedIndex = -1;
        std::string _prefix;
    };

    ManualCache();
    ~ManualCache() override;
    static ManualCache* Instance() { return sInstance; }
    const char* TypeName() const override { return "ManualCache"; }

    eng::Routine AsyncInit();
    bool isConfigReady() const { return m_resManualDict.has_value(); }

    // Throws for an alias the table lacks (logged first when debugging).
    std::string GetResKey(const std::string& aliasName) const;
    std::string GetGoodResKey(int goodID) const {
        return GetResKey("Good_" + std::to_string(goodID));
    }

    // Makes these aliases the current level set; pieces of the previous set
    // that this one does not use are released before the new ones are awaited.
    eng::Routine LoadGameRes(std::vector<std::string> resList);
    // A template of the current set; null (logged) when the set lacks it.
    eng::PrefabPtr GetGameRes(const std::string& alias) const;
    void ReleaseGameRes();

    void AsyncLoadGoods(int goodId, std::function<void(eng::PrefabPtr)> callback);
    void ReleaseGoods(int goodId);
    // Calls back only when a picture arrives.
    void AsyncLoadTexture2d(const std::string& key, std::function<void(eng::SpritePtr)> callback);
    void ReleaseTexture2d(const std::string& key);
    AAItemPtr GetHomeBgAAItem(int bgId);

    const std::map<std::string, eng::PrefabPtr>& currentGameRes() const { return _oldRes; }

  private:
    std::optional<AliasTable> m_resManualDict;
    std::unique_ptr<OnceRes> m_HomeBgRes;
    std::map<std::string, eng::PrefabPtr> _oldRes;  // the current level set by catalog key
    static inline ManualCache* sInstance = nullptr;
};
