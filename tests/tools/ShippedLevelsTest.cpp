// The shipped levels against the game's own tutorial table and level mapping:
// every board element first appears on the level whose tutorial teaches it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "config/LevelMapping.h"
#include "game/model/LevelConfig.h"
#include "game/screens/TutorialInfo.h"

namespace {

using B = LevelBoxProp;
using E = LevelExitProp;
using T = TutorialId;

// The highest file number the loader below reads; it starts there and goes down to 1.
constexpr int kStoredLevels = LevelMapping::kNewRealMaxLevel;

// The tutorials a box kind belongs to (a joined kind to both of its parts).
std::vector<T> TaughtBy(B kind) {
    // The answer lists tutorials, not kinds, so several kinds can lead to one tutorial. Whichever
    // of them appears first then decides where that tutorial's element is first seen.
    switch (kind) {
        case B::Frozen:
            return {T::El_Frozen};
        case B::Arrow:
            return {T::El_Arrow};
        // Scissors and rope are taught together, as are key and chain below, so either half on a
        // board counts as showing the element.
        case B::Scissors:
        case B::Rope:
            return {T::El_Rope};
        case B::Double:
            return {T::El_DoubleDeck};
        case B::Key:
        case B::Chain:
            return {T::El_Chain};
        case B::Link:
            return {T::El_Combine};
        case B::Star:
            return {T::El_Star};
        case B::Bomb:
            return {T::El_TimeBomb};
        // A joined kind reports both parts. If it stood on a level before one part's tutorial,
        // that part would be seen too early and the first-appearance test would fail.
        case B::DoubleChain:
            return {T::El_DoubleDeck, T::El_Chain};
        case B::DoubleFrozen:
            return {T::El_DoubleDeck, T::El_Frozen};
        case B::ArrowKey:
            return {T::El_Arrow, T::El_Chain};
        case B::ArrowStar:
            return {T::El_Arrow, T::El_Star};
        case B::ArrowScissors:
            return {T::El_Arrow, T::El_Rope};
        case B::Unbreakable:
            return {T::EL_Gray};
        case B::Pinned:
            return {T::EL_Pinned};
        case B::ArrowUnbreakable:
            return {T::El_Arrow, T::EL_Gray};
        case B::RopeUnbreakable:
            return {T::El_Rope, T::EL_Gray};
        case B::ChainUnbreakable:
            return {T::El_Chain, T::EL_Gray};
        case B::ArrowBoom:
            return {T::El_Arrow, T::El_TimeBomb};
        case B::DoubleRope:
            return {T::El_DoubleDeck, T::El_Rope};
        case B::ArrowFrozen:
            return {T::El_Arrow, T::El_Frozen};
        case B::Hide:
            return {T::EL_Hide};
        case B::ArrowHide:
            return {T::El_Arrow, T::EL_Hide};
        case B::Link2:
            return {T::EL_ComboChain};
        case B::Bomb2:
            return {T::EL_Bomb2};
        case B::Curtain:
            return {T::EL_Curtain};
        case B::ArrowBoom2:
            return {T::El_Arrow, T::EL_Bomb2};
        // The same tutorial is also reached through the woods list of a level, which ShippedLevels
        // reads separately.
        case B::MoveWood:
            return {T::EL_MoveWood};
        case B::AddTime:
            return {T::EL_AddTime};
        case B::AddTimeRope:
            return {T::EL_AddTime, T::El_Rope};
        case B::ColorChange:
            return {T::EL_ColorChange};
        case B::AddTimeChain:
            return {T::EL_AddTime, T::El_Chain};
        // A kind without a tutorial gives an empty list: it adds nothing to the first appearances,
        // but ShippedLevels still records the kind itself.
        default:
            return {};
    }
}

// The door counterpart. Star doors and star boxes share one tutorial, so the earlier of the two
// sets its first level.
std::vector<T> TaughtBy(E kind) {
    switch (kind) {
        case E::Star:
            return {T::El_Star};
        case E::Automatic:
            return {T::El_Gate};
        case E::Frozen:
            return {T::El_FrozenDoor};
        case E::MoveDoor:
            return {T::El_MoveableDoor};
        case E::FrozenStar:
            return {T::El_FrozenDoor, T::El_Star};
        case E::ColorChange:
            return {T::EL_ColorDoor};
        case E::Chain:
            return {T::EL_ChainDoor};
        case E::AutomaticStar:
            return {T::El_Gate, T::El_Star};
        case E::SizeChange:
            return {T::EL_SizeDoor};
        case E::LoopDoor:
            return {T::EL_LoopDoor};
        case E::MoveDoor2:
            return {T::EL_MoveDoor2};
        case E::SizeColorChange:
            return {T::EL_ColorSizeDoor};
        default:
            return {};
    }
}

// What one pass over the stored files collects: the first appearances for the tutorial test, the
// two kind sets for the coverage test.
struct Shipped {
    std::map<T, int> first;  // tutorial -> first stored level that shows it
    std::set<B> boxKinds;
    std::set<E> doorKinds;
};

// Reads the files on the first call and keeps the result in a static, so both tests share one pass
// and the reference stays valid between them. If loading throws, the static is not set and the
// next call tries again.
const Shipped& ShippedLevels() {
    static const Shipped shipped = [] {
        Shipped s;
        for (int level = kStoredLevels; level >= 1; --level) {
            // The path starts at the source directory given at build time, so the working
            // directory of the test run does not matter.
            const LevelConfig c =
                LoadLevelFile(std::string(LUMORO_SOURCE_DIR) + "/content/maingame/levels/lv_" +
                              std::to_string(level) + ".json");
            // Gathered per level, so ten frozen boxes on one board still make one entry.
            std::set<T> shown;
            for (const LevelBoxConfig& b : c.boxes) {
                s.boxKinds.insert(b.propType);
                for (T t : TaughtBy(b.propType)) shown.insert(t);
            }
            for (const LevelExitConfig& e : c.exits) {
                s.doorKinds.insert(e.propType);
                for (T t : TaughtBy(e.propType)) shown.insert(t);
            }
            // Coloured obstacles are neither boxes nor doors: they are cell codes from 100 upwards
            // in the map.
            for (const auto& column : c.map)
                for (int code : column)
                    if (code >= 100) shown.insert(T::El_ColorObstacle);
            if (c.woods)
                for (const LevelWoodConfig& w : *c.woods) {
                    // Type 0 is the plain wood; other types count as the moving one.
                    shown.insert(w.type == 0 ? T::EL_Wood : T::EL_MoveWood);
                    // Recorded as a box kind too, so the coverage test accepts a moving wood that
                    // stands in the woods list alone.
                    if (w.type != 0) s.boxKinds.insert(B::MoveWood);
                }
            // An element on levels 40 and 25 is stored as 40 first and then overwritten with 25.
            for (T t : shown) s.first[t] = level;  // walking down: the lowest wins
        }
        return s;
    }();
    return shipped;
}

// A tutorial of a level beyond the stored files plays the file the mapping
// picks; that file must show the element, and is the one place a player may
// meet it before the tutorial (level 1311, the colour-and-size door, plays lv_320).
TEST(ShippedLevels, EachElementFirstAppearsAtItsTutorialLevel) {
    const Shipped& shipped = ShippedLevels();
    for (const TutorialInfo& info : TutorialTable()) {
        if (static_cast<int>(info.tutorialId) < 4) continue;  // the props
        // The tutorial's level is turned into the number of the file it plays; tutorial level 1311
        // becomes file 320.
        const int stored = LevelMapping::TransformToRealLevel(info.level, 300);
        auto it = shipped.first.find(info.tutorialId);
        // Fatal, because the next check dereferences the iterator.
        ASSERT_NE(it, shipped.first.end()) << info.name << " is on no shipped level";
        // Equality catches both faults: an element shown before its tutorial, and a tutorial whose
        // own board lacks the element.
        EXPECT_EQ(it->second, stored) << info.name << " (tutorial at level " << info.level << ")";
        if (info.level > kStoredLevels) {
            EXPECT_EQ(info.tutorialId, T::EL_ColorSizeDoor);
        }
    }
}

// Every box and door kind of the level format is on some shipped board.
TEST(ShippedLevels, EveryKindIsPlayedSomewhere) {
    const Shipped& shipped = ShippedLevels();
    // Kinds are walked as plain numbers from 0, so the enum has to stay without gaps for this to
    // pass.
    for (int k = 0; k < kBoxKindCount; ++k)
        EXPECT_TRUE(shipped.boxKinds.count(static_cast<B>(k))) << "box kind " << k;
    // The bound is the last door kind by name and is included. A door kind added behind it would
    // need a new bound here to be covered.
    for (int k = 0; k <= static_cast<int>(E::SizeColorChange); ++k)
        EXPECT_TRUE(shipped.doorKinds.count(static_cast<E>(k))) << "door kind " << k;
}

}  // namespace
