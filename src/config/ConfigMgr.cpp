/*
 * Loads the JSON tables into memory and answers lookups on them. AsyncInit starts the loads, each
 * text passes through OnTableLoaded to its own parser, and the routine ends once settled_ reaches
 * total. A failed table settles too, so a missing file does not hold up the wait. Lookups read
 * whatever the parsers left, so they are of use only after the loading routine has ended.
 */
#include "config/ConfigMgr.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "assets/TextAssets.h"
#include "core/JsonRecord.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "engine/core/StrFormat.h"
#include "engine/platform/Clock.h"

namespace {
// The result refers into the map, so it must not be kept across a reload of that table, which
// clears the map.
template <class Map>
const typename Map::mapped_type& At(const Map& map, int key, const char* what) {
    auto it = map.find(key);
    if (it == map.end())
        throw std::out_of_range(eng::StrFormat("===>{0} has no id {1}", what, key));
    return it->second;
}
}  // namespace

// Parsing fills only the two lists, so this has to run after each parse to rebuild the maps. When
// an id occurs twice, the last row wins.
void HeadConfig::Init() {
    headIconDict.clear();
    headBorderDict.clear();
    for (const auto& item : headIconList) headIconDict[item.id] = item;
    for (const auto& item : headBorderList) headBorderDict[item.id] = item;
}

const HeadConfigItem& HeadConfig::GetHeadIconInfo(int headIconId) const {
    // Answered before the map is searched, so avatar -1 needs no row in the table.
    if (headIconId == kWXHeadIconConfigItem.id) return kWXHeadIconConfigItem;
    return At(headIconDict, headIconId, "head_config headIconList");
}

const HeadConfigItem& HeadConfig::GetHeadBorderInfo(int headBorderId) const {
    return At(headBorderDict, headBorderId, "head_config headBorderList");
}

int HeadConfig::RandomFreeHeadIconId() const {
    std::vector<int> free;
    for (const auto& item : headIconList)
        if (item.type == 0) free.push_back(item.id);
    // Thrown before the draw, since an empty list has no index to pick.
    if (free.empty()) throw std::out_of_range("===>head_config has no free avatar");
    return free[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
}

ConfigMgr::ConfigMgr() {
    if (sInstance) throw std::logic_error("===>ConfigMgr is Already Exist!");
    sInstance = this;
}

ConfigMgr::~ConfigMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void ConfigMgr::BuildPropTable() {
    propInfoDict = {
        {3001, {3001, "冻结器", "冻结时间10秒", 900}},
        {3002, {3002, "飞弹", "炸掉选中的单个方块", 1200}},
        {3003, {3003, "锤子", "清除1个方块或者移除1层障碍物", 1500}},
        {3004, {3004, "吸尘器", "清除所有选定颜色的方块", 2100}},
        {3005, {3005, "沙漏", "开局额外增加10秒游戏时间", 680}},
        {3007, {3007, "飞雷", "开局随机炸掉单个方块", 900}},
    };
}

eng::Routine ConfigMgr::AsyncInit() {
    BuildPropTable();
    const std::vector<Table> tables = {
        {"level_reward", &ConfigMgr::ParseLevelReward},
        {"level_reward2", &ConfigMgr::ParseLevelReward2},
        {"iap_item", &ConfigMgr::ParseIapItem},
        {"level_data", &ConfigMgr::ParseLevelData},
        {"block_pass", &ConfigMgr::ParseBlockPass},
        {"home_bg", &ConfigMgr::ParseHomeBg},
        {"endless_treasure", &ConfigMgr::ParseEndless},
        {"head_config", &ConfigMgr::ParseHeadConfig},
    };
    // The counters are set before the first load starts, because a load may settle inside
    // LoadTable itself; zeroing them later would lose that table and the wait would not end.
    total = static_cast<int>(tables.size());
    complete = settled_ = 0;
    failedTables.clear();
    for (const Table& t : tables) LoadTable(t);
    // Waits on settled_, not complete: with one of eight tables broken, complete stops at 7 while
    // settled_ still reaches 8.
    co_await eng::WaitDone([this] { return settled_ >= total; });
}

// Loads head_config alone on the same counters as AsyncInit, so the two must not run at the same
// time.
eng::Routine ConfigMgr::AsyncInitHeadConfig() {
    total = 1;
    complete = settled_ = 0;
    LoadTable({"head_config", &ConfigMgr::ParseHeadConfig});
    co_await eng::WaitDone([this] { return settled_ >= total; });
}

void ConfigMgr::LoadTable(Table table) {
    // The callback holds a plain this, so the manager has to outlive its pending loads. The table
    // entry is copied and does not depend on the caller's list.
    TextAssets::LoadAsync(kCfgPath + table.name, [this, table](std::optional<std::string> text) {
        OnTableLoaded(table, text);
    });
}

void ConfigMgr::OnTableLoaded(const Table& table, const std::optional<std::string>& text) {
    std::string error;
    if (!text) {
        error = "missing";
    } else {
        // A parser's exception becomes an error text here, so one malformed table does not stop
        // the others.
        try {
            (this->*table.parse)(*text);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    ++settled_;
    if (error.empty()) {
        ++complete;
        return;
    }
    MyLog::Error("===>配置表加载失败:" + table.name + " " + error);
    failedTables.push_back(table.name);
    // Raised last, so a listener that calls GetLoadError already finds this table in the text.
    OnTableFailed.Raise(table.name);
}

std::string ConfigMgr::GetLoadError() const {
    if (failedTables.empty()) return "";
    std::string text = "配置表加载失败: ";
    for (size_t i = 0; i < failedTables.size(); ++i) {
        if (i) text += ", ";
        text += failedTables[i];
    }
    return text;
}

void ConfigMgr::ParseLevelReward(const std::string& text) {
    journeyItems = jsonrec::Parse<std::vector<JourneyItemConfig>>(text);
}

void ConfigMgr::ParseLevelReward2(const std::string& text) {
    journeyBgItems = jsonrec::Parse<std::vector<JourneyItemConfig>>(text);
}

void ConfigMgr::ParseIapItem(const std::string& text) {
    // Parsed before the lists are cleared, so text that fails to parse leaves the earlier rows in
    // place. The three lists hold copies, split by id: 1999 is a coin item, 2000 a bundle, 3000
    // goes to the rest.
    allIapItems = jsonrec::Parse<std::vector<IAPItem>>(text);
    coinIapItems.clear();
    bundleIapItems.clear();
    otherBundleItems.clear();
    for (const IAPItem& item : allIapItems) {
        if (item.productId < 2000)
            coinIapItems.push_back(item);
        else if (item.productId < 3000)
            bundleIapItems.push_back(item);
        else
            otherBundleItems.push_back(item);
    }
}

void ConfigMgr::ParseLevelData(const std::string& text) {
    // Cleared before the parse, so malformed text leaves the map empty and lookups throw. For a
    // repeated level the last row stays.
    levelDataDict.clear();
    for (auto& item : jsonrec::Parse<std::vector<LevelDataItem>>(text))
        levelDataDict[item.level] = item;
}

void ConfigMgr::ParseBlockPass(const std::string& text) {
    blockPassConfigs = jsonrec::Parse<std::vector<BlockPassConfig>>(text);
}

void ConfigMgr::ParseHomeBg(const std::string& text) {
    homeBgDict.clear();
    for (auto& item : jsonrec::Parse<std::vector<HomeBgConfig>>(text)) homeBgDict[item.bgId] = item;
}

void ConfigMgr::ParseEndless(const std::string& text) {
    allEndlessData = jsonrec::Parse<std::vector<EndlessItemData>>(text);
    endlessDict.clear();
    for (const auto& item : allEndlessData) endlessDict[item.endlessId] = item;
}

void ConfigMgr::ParseHeadConfig(const std::string& text) {
    headConfig = jsonrec::Parse<HeadConfig>(text);
    headConfig.Init();
}

const IAPItem* ConfigMgr::GetIAPItem(int productId) const {
    for (const IAPItem& item : allIapItems)
        if (item.productId == productId) return &item;
    return nullptr;
}

const IAPItem* ConfigMgr::GetFirstChargeIAPItem() const {
    // 7001 is above 3000, so ParseIapItem has filed it in this list.
    for (const IAPItem& item : otherBundleItems)
        if (item.productId == 7001) return &item;
    return nullptr;
}

std::vector<IAPItem> ConfigMgr::GetCoinIapItems() const {
    const int64_t now = MyTimeUtils::Now();
    const int64_t regist = DataMgr::GameData().registTimeMs;
    const bool registDay =
        MyTimeUtils::IsSameDay(MyTimeUtils::FromMs(now), MyTimeUtils::FromMs(regist));
    // The full list needs level 50 or more and a day other than the registration day. A level 50
    // player on the first day gets the list without the 328 yuan rows.
    if (now > regist && DataMgr::GetLevel() >= 50 && !registDay) return coinIapItems;
    std::vector<IAPItem> cheaper;
    for (const IAPItem& item : coinIapItems)
        if (item.rbm != 328) cheaper.push_back(item);
    return cheaper;
}

const PropInfo& ConfigMgr::GetPropInfo(int propId) const {
    return At(propInfoDict, propId, "prop table");
}

const LevelDataItem& ConfigMgr::GetLevelDataItem(int realLevel) const {
    return At(levelDataDict, realLevel, "level_data");
}

const HomeBgConfig& ConfigMgr::GetHomeBgConfig(int bgId) const {
    return At(homeBgDict, bgId, "home_bg");
}

int ConfigMgr::GetExp(int grade) const {
    // The grade is a position in the table, not a row's id, so with 30 rows the valid grades are 0
    // to 29.
    if (grade < 0 || static_cast<size_t>(grade) >= blockPassConfigs.size())
        throw std::out_of_range(eng::StrFormat("===>block_pass has no grade {0}", grade));
    return blockPassConfigs[static_cast<size_t>(grade)].exp;
}

const EndlessItemData& ConfigMgr::GetEndlessItemData(int endlessId) const {
    return At(endlessDict, endlessId, "endless_treasure");
}

const EndlessItemData* ConfigMgr::GetPreviousIAPItemData(const EndlessItemData& step) const {
    // Steps count from 1 and rows from 0, so the row before step n has index n - 2: step 4 starts
    // the search at index 2, which is step 3. Step 1 gives -1 and returns null. This relies on the
    // file listing the steps in order.
    const int last = std::min(step.endlessId - 2, static_cast<int>(allEndlessData.size()) - 1);
    for (int i = last; i >= 0; --i)
        if (allEndlessData[static_cast<size_t>(i)].productId > 0)
            return &allEndlessData[static_cast<size_t>(i)];
    return nullptr;
}
