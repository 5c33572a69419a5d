/*
 * Generates rows for the players and weekly tables from a province index and a player index, so
 * the same rows can be derived again without being looked up. Ensure runs both generators in one
 * transaction. MakePasses rebuilds the ids that MakePlayers wrote through the shared PlayersIn and
 * OpenId, so those two must keep giving the same answers. INSERT OR IGNORE leaves existing rows
 * alone, so a repeated run adds only what is absent.
 */
#include "standin/RankSeed.h"

#include <array>

#include "standin/ServicesDb.h"

namespace standin {

namespace {

// An entry's position goes into the open id and the hash input. After a reorder, rows already
// stored keep their old province under the same id.
constexpr std::array<const char*, 34> kProvinces = {
    "北京",   "天津", "上海", "重庆", "新疆", "西藏", "宁夏", "内蒙古", "广西",
    "黑龙江", "吉林", "辽宁", "河北", "山东", "江苏", "安徽", "浙江",   "福建",
    "广东",   "海南", "云南", "贵州", "四川", "湖南", "湖北", "河南",   "山西",
    "陕西",   "甘肃", "青海", "江西", "香港", "澳门", "台湾"};
constexpr std::array<const char*, 24> kFirst = {
    "快乐", "安静", "勇敢", "聪明", "可爱", "温柔", "阳光", "淡定", "迷糊", "机智", "小小", "飞翔",
    "开心", "认真", "慢慢", "闪亮", "甜甜", "爱笑", "无敌", "悠闲", "呆萌", "元气", "暖暖", "酷酷"};
constexpr std::array<const char*, 24> kSecond = {
    "小熊", "星星", "方块", "橘子", "兔子", "云朵", "青蛙", "海豚", "柠檬", "松鼠", "熊猫", "蜜蜂",
    "糖果", "月亮", "西瓜", "小鹿", "企鹅", "狐狸", "樱桃", "蘑菇", "咖啡", "布丁", "奶茶", "饺子"};

// splitmix64: the same numbers for the same player and week on every machine.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::string OpenId(size_t province, int n) {
    return std::string(RankSeed::kOpenIdPrefix) + std::to_string(province) + "_" +
           std::to_string(n);
}

// The span counts both ends: 120 - 30 + 1 = 91, so the remainder is 0 to 90 and the result 30 to
// 120.
int PlayersIn(size_t province) {
    const int span = RankSeed::kMaxPerProvince - RankSeed::kMinPerProvince + 1;
    return RankSeed::kMinPerProvince + static_cast<int>(Mix(province * 7919 + 1) % span);
}

// Unique while n stays below 1000, well above kMaxPerProvince; province 2, player 5 gives 2005.
uint64_t Number(size_t province, int n) {
    return province * 1000 + static_cast<uint64_t>(n);
}

void MakePlayers(ServicesDb& db) {
    for (size_t p = 0; p < kProvinces.size(); ++p) {
        for (int n = 0; n < PlayersIn(p); ++n) {
            const uint64_t r = Mix(Number(p, n));
            // Most players are a few hundred levels in; one in five is far ahead.
            int level = 5 + static_cast<int>(r % 600);
            // A multiple of 5 leaves r % 600 at 595 at most, so the highest level is 5 + 595 +
            // 2399 = 2999.
            if (r % 5 == 0) level += static_cast<int>((r >> 16) % 2400);
            const int icon = 1 + static_cast<int>((r >> 8) % 20);
            const int border = 1 + static_cast<int>((r >> 24) % 20);
            const std::string addData = "{\"headIconId\":" + std::to_string(icon) +
                                        ",\"headBorderId\":" + std::to_string(border) + "}";
            db.Prepare(
                  "INSERT OR IGNORE INTO players (openid, score, scoreAt, nickName, province, "
                  "addData) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                .Bind(OpenId(p, n), level, static_cast<int64_t>(r % 100000),
                      RankSeed::NickName(Number(p, n)), kProvinces[p], addData)
                .Run();
        }
    }
}

void MakePasses(ServicesDb& db, int64_t week, int64_t weekStartMs) {
    for (size_t p = 0; p < kProvinces.size(); ++p) {
        for (int n = 0; n < PlayersIn(p); ++n) {
            // The week is hashed before the XOR; with the raw number, player 4 in week 1 would
            // draw the same value as player 5 in week 0.
            const uint64_t r = Mix(Number(p, n) ^ Mix(static_cast<uint64_t>(week)));
            if (r % 8 == 0) continue;  // took that week off
            const int passes = 1 + static_cast<int>(r % 60);
            // The offset stays under 86,400,000 ms, so each time falls in the first 24 hours of
            // the week.
            db.Prepare(
                  "INSERT OR IGNORE INTO weekly (openid, week, score, at) VALUES (?1, ?2, ?3, ?4)")
                .Bind(OpenId(p, n), week, passes,
                      weekStartMs + static_cast<int64_t>((r >> 20) % 86'400'000))
                .Run();
        }
    }
}

}  // namespace

std::string RankSeed::NickName(uint64_t n) {
    const uint64_t r = Mix(n ^ 0x5EEDull);
    // Names can repeat between players; the suffix is 0 to 96, for example 2005 % 97 = 65.
    return std::string(kFirst[r % kFirst.size()]) + kSecond[(r >> 8) % kSecond.size()] +
           std::to_string(n % 97);
}

void RankSeed::Ensure(ServicesDb& db, int64_t week, int64_t weekStartMs) {
    // One commit covers at least 34 * 30 = 1020 player inserts, where each would otherwise be a
    // transaction of its own.
    db.Begin();
    MakePlayers(db);
    MakePasses(db, week, weekStartMs);
    MakePasses(db, week - 1, weekStartMs - 7 * 86'400'000ll);
    db.Commit();
}

}  // namespace standin
