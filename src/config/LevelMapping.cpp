/*
 * Folds level numbers beyond the stored range back onto stored levels. Cycle does the arithmetic,
 * NewArray tabulates one stretch of 300 levels, and the public functions choose between the number
 * itself, the table and the cycle.
 */
#include "config/LevelMapping.h"

#include <optional>
#include <string>

#include "core/MyLog.h"
#include "platform/MyPlatformUtils.h"

namespace {

// Remainder 1 gives repeatStart and remainder 0 gives last. With base 1290, span 991 and
// repeatStart 300, level 1291 becomes 300 and 2281 becomes 1290. The span must not be 0.
int Cycle(int level, int base, int span, int last, int repeatStart) {
    const int r = (level - base) % span;
    return r == 0 ? last : repeatStart + r - 1;
}

// Built once, with the repeat start of its first use, and kept for the run.
const std::array<int, 300>& NewArray(int repeatStart) {
    static std::optional<std::array<int, 300>> table;
    if (!table) {
        std::array<int, 300> t{};
        // Levels 6201 to 6230 play 1261 to 1290 in order; from 6231 on the entries cycle below
        // 1261.
        for (int i = 0; i < 30; ++i) t[static_cast<size_t>(i)] = 1261 + i;
        for (int i = 30; i < 300; ++i)
            t[static_cast<size_t>(i)] =
                Cycle(LevelMapping::kOldMaxLevel + 1 + i, LevelMapping::kNewRealMaxLevel,
                      1261 - repeatStart, LevelMapping::kOldRealMaxLevel, repeatStart);
        table = t;
        if (MyPlatformUtils::IsDebug()) {
            std::string joined;
            for (size_t i = 0; i < t.size(); ++i) {
                if (i) joined += ',';
                joined += std::to_string(t[i]);
            }
            MyLog::Info("===>产生了对应的关卡数组......" + joined);
        }
    }
    return *table;
}

}  // namespace

int LevelMapping::TransformToRealLevel(int virtualLevel, int repeatStartLevel) {
    if (virtualLevel <= kNewRealMaxLevel) return virtualLevel;
    if (virtualLevel > kOldMaxLevel && virtualLevel <= kNewMaxLevel)
        return NewArray(repeatStartLevel)[static_cast<size_t>(virtualLevel - kOldMaxLevel - 1)];
    return Cycle(virtualLevel, kNewRealMaxLevel, kNewRealMaxLevel + 1 - repeatStartLevel,
                 kNewRealMaxLevel, repeatStartLevel);
}

int LevelMapping::CalculateLoadedLevel(int maxLevel, int virtualLevel, int repeatStartLevel) {
    if (virtualLevel <= maxLevel) return virtualLevel;
    // With maxLevel 10 and repeatStartLevel 4, level 11 gives 4 and level 17 gives 10.
    return Cycle(virtualLevel, maxLevel, maxLevel - repeatStartLevel + 1, maxLevel,
                 repeatStartLevel);
}
