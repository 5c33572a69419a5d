/*
 * Exercises level making from outside: hand-drawn sketches are built into configs and proven,
 * numbered levels are generated, and the results are inspected for solvability, spare time and
 * door kinds. An ElementSchedule settles which elements may appear, so some tests build a small
 * one of their own where others take the current one. The last two tests read the schedule and the
 * difficulty plan alone, without running a generator.
 */
#include <gtest/gtest.h>

#include "game/model/ShapeCatalog.h"
#include "levelgen/HandLevels.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelWriter.h"

namespace {

bool HasDoorKind(const LevelConfig& c, LevelExitProp kind) {
    for (const LevelExitConfig& e : c.exits)
        if (e.propType == kind) return true;
    return false;
}

// The first-level guide points at the board point (3, 0, 3): the corner
// shared by cells (2, 2), (3, 2), (2, 3) and (3, 3), which one box covers.
TEST(HandLevels, LevelOneIsATwoBoxLessonUnderTheGuide) {
    LevelConfig c = BuildSketch(*HandLevel(1, ElementSchedule::Current()));
    // Fatal on a mismatch, because the next line indexes the list.
    ASSERT_EQ(c.boxes.size(), 2u);
    const LevelBoxConfig& square = c.boxes[0];
    EXPECT_EQ(square.pos, (Vec2i{3, 3}));  // framed: board cell (2, 2)
    EXPECT_EQ(ShapeCatalog::Get().Find(square.id)->size, (Vec2i{2, 2}));
}

TEST(HandLevels, EachIsProvenWithTimeToSpare) {
    LevelGenerator generator(ElementSchedule::Current());
    for (int level = 1; level <= kHandLevels; ++level) {
        // One generator serves the whole loop, so a level must prove itself regardless of the
        // levels proven before it.
        std::optional<GeneratedLevel> made =
            generator.Prove(level, BuildSketch(*HandLevel(level, ElementSchedule::Current())));
        ASSERT_TRUE(made) << "level " << level;
        EXPECT_EQ(made->facts.boxes, static_cast<int>(made->config.boxes.size())) << level;
    }
}

TEST(Generator, SameNumberSameLevelProvenWithTimeToSpare) {
    GeneratorOptions options;
    options.attempts = 6;
    LevelGenerator generator(ElementSchedule::Current(), options);
    for (int level : {11, 150, 400}) {
        std::optional<GeneratedLevel> a = generator.Generate(level);
        ASSERT_TRUE(a) << level;
        // The second run uses the same generator after the first, so state carried over between
        // calls would show up as different text.
        EXPECT_EQ(WriteLevel(a->config), WriteLevel(generator.Generate(level)->config)) << level;
        EXPECT_TRUE(a->proof.Solved()) << level;
        // The proven play may use at most 60 percent of the clock: a level with 100 seconds has to
        // be won in 60.
        EXPECT_LE(a->proof.playSeconds, 0.6f * static_cast<float>(a->config.time)) << level;
        // The search must end within a quarter of the solver's default node limit, which keeps
        // levels near that limit out.
        EXPECT_LE(a->proof.nodes, SolverLimits{}.maxNodes / 4) << level;
    }
}

// A door kind appears first at its tutorial level, and never when the build
// lacks it: the level then uses what the build has.
TEST(Generator, ElementsOnlyFromTheirTutorialAndOnlyWhenBuilt) {
    GeneratorOptions options;
    options.attempts = 4;
    ElementSchedule withAutomatic({Element::AutomaticDoor});
    ElementSchedule without(std::vector<Element>{});
    LevelGenerator a(withAutomatic, options), b(without, options);
    // Level 61 must carry the door and level 60, checked below, must not, which pins the
    // introduction to exactly one level number.
    std::optional<GeneratedLevel> intro = a.Generate(61);
    ASSERT_TRUE(intro);
    EXPECT_TRUE(HasDoorKind(intro->config, LevelExitProp::Automatic));
    // The same levels and one later one, under the empty schedule: generation still has to
    // succeed, just without the door.
    for (int level : {60, 61, 90}) {
        std::optional<GeneratedLevel> plain = b.Generate(level);
        ASSERT_TRUE(plain) << level;
        EXPECT_FALSE(HasDoorKind(plain->config, LevelExitProp::Automatic)) << level;
    }
    std::optional<GeneratedLevel> early = a.Generate(60);
    ASSERT_TRUE(early);
    EXPECT_FALSE(HasDoorKind(early->config, LevelExitProp::Automatic));
}

// The colour-and-size door is taught at level 1311, which plays lv_320: that
// stored level carries it, and no other stored level does.
TEST(Generator, ATutorialBeyondTheStoredLevelsIsOnTheFileItPlays) {
    GeneratorOptions options;
    options.attempts = 4;
    ElementSchedule schedule({Element::ColorSizeDoor});
    // Compares addresses, so both calls have to hand out the same stored entry and not equal
    // copies.
    EXPECT_EQ(schedule.IntroducedAt(320), &schedule.Info(Element::ColorSizeDoor));
    EXPECT_TRUE(schedule.Available(1290).empty());
    LevelGenerator generator(schedule, options);
    std::optional<GeneratedLevel> stored = generator.Generate(320);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(HasDoorKind(stored->config, LevelExitProp::SizeColorChange));
    // The very next level must be without the door again, so having passed level 320 is not enough
    // to unlock it.
    std::optional<GeneratedLevel> next = generator.Generate(321);
    ASSERT_TRUE(next);
    EXPECT_FALSE(HasDoorKind(next->config, LevelExitProp::SizeColorChange));
}

// Joined kinds come only after both of their parts were taught, never on a
// tutorial level, and each is a kind the format knows.
TEST(ElementSchedule, JoinedKindsFollowTheirParts) {
    const ElementSchedule& schedule = ElementSchedule::Current();
    for (const ElementInfo& e : schedule.All()) {
        EXPECT_TRUE(schedule.Supported(e.element)) << e.name;
        // Taught kinds need no more than the support check above; what follows concerns joined
        // kinds.
        if (e.Taught()) continue;
        EXPECT_EQ(schedule.IntroducedAt(e.firstLevel), nullptr) << e.name;
        for (Element part : e.parts) {
            EXPECT_TRUE(schedule.Info(part).Taught()) << e.name;
            // Strictly greater: with a part taught at level 50, the joined kind may start at 51 at
            // the earliest.
            EXPECT_GT(e.firstLevel, schedule.Info(part).firstLevel) << e.name;
        }
    }
}

TEST(DifficultyCurve, RhythmAndGrowth) {
    const std::pair<int, Difficulty> rhythm[] = {
        {14, Difficulty::Normal},  {15, Difficulty::Hard},     {20, Difficulty::Hard},
        {25, Difficulty::Hard},    {30, Difficulty::VeryHard}, {31, Difficulty::Normal},
        {298, Difficulty::Normal}, {308, Difficulty::Hard},    {1290, Difficulty::VeryHard},
    };
    for (auto [level, d] : rhythm) EXPECT_EQ(TargetDifficulty(level), d) << level;
    LevelPlan previous = PlanLevel(11);
    for (int level = 12; level <= 1290; ++level) {
        LevelPlan p = PlanLevel(level);
        // Compares normal levels that follow a normal level. Level 30 is very hard, so both 30 and
        // 31 are skipped although 31 is normal again.
        if (p.target != Difficulty::Normal || TargetDifficulty(level - 1) != Difficulty::Normal)
            continue;
        // Board area may stay equal or grow, and the time factor may stay equal or fall, but
        // neither may turn back.
        EXPECT_GE(p.columns * p.rows, previous.columns * previous.rows) << level;
        EXPECT_LE(p.timeFactor, previous.timeFactor) << level;
        EXPECT_LE(p.columns, 12);
        EXPECT_LE(p.rows, 12);
        // Moves on only after a comparison, so skipped levels never become the yardstick.
        previous = p;
    }
}

}  // namespace
