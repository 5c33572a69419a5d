#pragma once
// The eight config tables, loaded side by side at boot, plus the built-in prop
// table. A table that is missing or malformed is named in the error log, in
// failedTables and by OnTableFailed (the loading screen shows it).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ConfigMgr : public eng::Component {
  public:
    ConfigMgr();  // a second instance throws "===>ConfigMgr is Already Exist!"
    ~ConfigMgr() override;
    static ConfigMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "ConfigMgr"; }

    static constexpr const char* kCfgPath = "maingame/cfgs/";

    // The loading routine: ends when every table loaded or failed.
    eng::Routine AsyncInit();
    eng::Routine AsyncInitHeadConfig();
    bool isConfigReady() const { return complete >= total; }
    bool isConfigFailed() const { return !failedTables.empty(); }
    // "配置表加载失败: level_data, home_bg" (empty while nothing failed).
    std::string GetLoadError() const;

    const IAPItem* GetIAPItem(int productId) const;
    const IAPItem* GetFirstChargeIAPItem() const;
    std::vector<IAPItem> GetCoinIapItems() const;
    // Lookups of ids the tables lack throw std::out_of_range.
    const PropInfo& GetPropInfo(int propId) const;
    const LevelDataItem& GetLevelDataItem(int realLevel) const;
    const HomeBgConfig& GetHomeBgConfig(int bgId) const;
    const std::vector<BlockPassConfig>& GetBlockPassConfigs() const { return blockPassConfigs; }
    int GetExp(int grade) const;
    const EndlessItemData& GetEndlessItemData(int endlessId) const;
    const EndlessItemData* GetPreviousIAPItemData(const EndlessItemData& step) const;
    static bool IsEndLessProductId(int productId) { return productId >= 6001 && productId <= 6006; }

    int total = 0;
    int complete = 0;
    std::vector<std::string> failedTables;
    eng::Event<const std::string&> OnTableFailed;  // table name

    std::vector<JourneyItemConfig> journeyItems;    // level_reward
    std::vector<JourneyItemConfig> journeyBgItems;  // level_reward2
    std::vector<IAPItem> allIapItems;               // iap_item, file order
    std::vector<IAPItem> coinIapItems;              // productId < 2000
    std::vector<IAPItem> bundleIapItems;            // 2000..2999
    std::vector<IAPItem> otherBundleItems;          // 3000 and above
    std::map<int, LevelDataItem> levelDataDict;     // level_data
    std::vector<BlockPassConfig> blockPassConfigs;  // block_pass
    std::map<int, HomeBgConfig> homeBgDict;         // home_bg
    std::vector<EndlessItemData> allEndlessData;    // endless_treasure
    std::map<int, EndlessItemData> endlessDict;
    HeadConfig headConfig;  // head_config
    std::map<int, PropInfo> propInfoDict;

  private:
    struct Table {
        std::string name;
        void (ConfigMgr::*parse)(const std::string& text);
    };
    void BuildPropTable();
    // Loads run side by side; each settles its table when its text arrives.
    void LoadTable(Table table);
    void OnTableLoaded(const Table& table, const std::optional<std::string>& text);
    void ParseLevelReward(const std::string& text);
    void ParseLevelReward2(const std::string& text);
    void ParseIapItem(const std::string& text);
    void ParseLevelData(const std::string& text);
    void ParseBlockPass(const std::string& text);
    void ParseHomeBg(const std::string& text);
    void ParseEndless(const std::string& text);
    void ParseHeadConfig(const std::string& text);
    int settled_ = 0;  // tables loaded or failed
    static inline ConfigMgr* sInstance = nullptr;
};
