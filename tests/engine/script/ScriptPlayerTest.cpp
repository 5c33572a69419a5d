/*
 * Plays short text scripts against a UI scene and checks what the scene shows afterwards, what the
 * player reports and what its callbacks were told. Run takes a whole script, drives the engine
 * through it and returns 0, or 1 with failure() naming the script line and the step. Drawing,
 * screenshots and the world-to-screen mapping reach the player through Options callbacks, which is
 * where the tests count and record calls. Several of those callbacks hold references to locals, so
 * these have to outlive the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UITestScene.h"

using namespace eng;

namespace {

// The screenshot callback keeps a reference to the scene, so the scene must outlive any player
// given these options.
ScriptPlayer::Options ShotsTo(UIScene& s, const std::string& dir) {
    ScriptPlayer::Options o;
    o.shotsDir = dir;
    o.screenshot = [&s](const std::string& path) { return s.Shot(path); };
    return o;
}

TEST(ScriptPlayer, TapsAndDragsTheTestPanelAndTakesShots) {
    UIScene s;
    GameObject* panel = s.Build("prefabs/TestPanel");
    ASSERT_TRUE(panel);
    auto* logic = panel->GetComponent<TestPanelLogic>();
    const std::string dir = "/tmp/lumoro_script_shots";
    // Shots left by an earlier run would satisfy the exists() checks below even if this run took
    // none.
    std::filesystem::remove_all(dir);
    ScriptPlayer player(ShotsTo(s, dir));
    int rc = player.Run(s.engine, R"(
# the fixture panel, tapped and scrolled
shot start
tap Canvas/TestPanel/Btn_Ok
tap 210 400
expect-text Canvas/TestPanel/Title 已点击 <color=#2E7D32>2</color> 次
expect-active Canvas/TestPanel/Tgl_Sound/On true
tap Canvas/TestPanel/Tgl_Sound
expect-active Canvas/TestPanel/Tgl_Sound/Off true
expect-active Canvas/TestPanel/Tgl_Sound/On false
drag Canvas/TestPanel/ScrollList 0 -400 0.2
wait 1
shot scrolled
quit
tap Canvas/TestPanel/Btn_Ok
)");
    EXPECT_EQ(rc, 0) << player.failure();
    // One tap by node path and one by screen position make 2; the tap after quit would make it 3.
    EXPECT_EQ(logic->clicks, 2);  // nothing runs after quit
    // Dragged up by 400 units: the list moved down its 1200 - 616 hidden units.
    EXPECT_GT(logic->content->anchoredPosition().y, 300);
    // The scroll value counts down from 1 at the top: with 584 hidden units, a move of 300 leaves
    // 1 - 300 / 584 = 0.486, so this bound agrees with the one on the content's position.
    EXPECT_LT(logic->lastScroll, 0.5f);
    EXPECT_TRUE(std::filesystem::exists(dir + "/start.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/scrolled.png"));
    EXPECT_NE(DumpUI().find("Title (40, 60, 640, 120) \"已点击 <color=#2E7D32>2</color> 次\""),
              std::string::npos)
        << DumpUI();
}

TEST(ScriptPlayer, AFailedExpectationNamesItsLine) {
    UIScene s;
    ASSERT_TRUE(s.Build("prefabs/TestPanel"));
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"wait 0.1\nexpect-text Canvas/TestPanel/Title nope\n", "script line 2: expect-text"},
        {"\n\nexpect-active Canvas/TestPanel/Missing true\n", "script line 3: expect-active"},
        {"tap Canvas/TestPanel/Nowhere\n", "script line 1: tap: no node"},
        {"wait-active Canvas/TestPanel/Tgl_Sound/Off 0.2\n",
         "script line 1: wait-active: timed out"},
        {"shot ../escape\n", "script line 1: shot: not a file name"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ScriptPlayer player(ShotsTo(s, "/tmp/lumoro_script_shots"));
        EXPECT_EQ(player.Run(s.engine, c.script), 1) << c.script;
        // rfind with position 0 can match at the start alone, so this is a starts-with check; the
        // player may add details after the expected text.
        EXPECT_EQ(player.failure().rfind(c.failure, 0), 0u) << player.failure();
    }
}

TEST(ScriptPlayer, RejectsUnknownStepsBeforeRunningAny) {
    std::vector<ScriptPlayer::Step> steps;
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Parse("wait 1\nfly 3\n", steps, error));
    EXPECT_EQ(error, "line 2: unknown step \"fly\"");
    EXPECT_FALSE(ScriptPlayer::Parse("tap\n", steps, error));
    // Clearing makes the count of 1 below independent of whatever the failed parses left in the
    // list.
    steps.clear();
    ASSERT_TRUE(ScriptPlayer::Parse("# c\n\nexpect-text A/B  two words \n", steps, error));
    ASSERT_EQ(steps.size(), 1u);
    // Comment and blank lines yield no step but are still counted, so a reported number matches
    // the script's own line.
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].rest, "two words");
}

TEST(ScriptPlayer, DragsBetweenBoardCellsThroughTheCamera) {
    UIScene s;
    // Press and release go into one list, so exactly one of each leaves two entries, the start of
    // the drag and then its end.
    std::vector<Vec2> presses;
    s.events.scenePointerDown.Add(
        [&](const PointerEventData& e) { presses.push_back(e.position); });
    s.events.scenePointerUp.Add([&](const PointerEventData& e) { presses.push_back(e.position); });
    ScriptPlayer::Options o;
    // World x and z become screen x and y at 100 a unit. A cell is aimed at through its centre:
    // cell (1, 2) is (1.5, 2.5) in the world and (150, 250) on the screen.
    o.worldToScreen = [](const Vec3& w) -> std::optional<Vec2> {
        return Vec2{w.x * 100, w.z * 100};
    };
    ScriptPlayer player(o);
    ASSERT_EQ(player.Run(s.engine, "drag-cells 1 2 3 2 0.1\n"), 0) << player.failure();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], Vec2(150, 250));
    EXPECT_EQ(presses[1], Vec2(350, 250));
}

}  // namespace

TEST(ScriptPlayer, ASectionListsEveryFrameTimeWhenAsked) {
    for (bool list : {false, true}) {
        UIScene s;
        ASSERT_TRUE(s.Build("prefabs/TestPanel"));
        ScriptPlayer::Options o = ShotsTo(s, "/tmp/lumoro_script_shots");
        int drawn = 0;
        o.drawFrame = [&drawn] { ++drawn; };
        o.listFrameTimes = list;
        ScriptPlayer player(o);
        testing::internal::CaptureStdout();
        const int rc = player.Run(s.engine, "measure begin\nwait 0.05\nmeasure end idle\nquit\n");
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(rc, 0) << player.failure();
        // 0.05 s of waiting takes three frames, as at 60 frames a second: 0.05 * 60 = 3.
        EXPECT_EQ(drawn, 3);
        EXPECT_NE(out.find("idle: 3 frames drawn, mean "), std::string::npos) << out;
        const size_t at = out.find("idle: frame times");
        EXPECT_EQ(at != std::string::npos, list) << out;
        if (at == std::string::npos) continue;
        // 17 is the length of "idle: frame times"; what follows it up to the line's end is the
        // list of numbers, read until one fails to parse.
        std::istringstream times(out.substr(at + 17, out.find('\n', at) - at - 17));
        int n = 0;
        for (double ms; times >> ms; ++n) EXPECT_GE(ms, 0);
        EXPECT_EQ(n, 3) << out;
    }
}

TEST(ScriptPlayer, EachMeasuredFrameIsAnnouncedAroundItsClockWithItsSectionAndNumber) {
    UIScene s;
    ASSERT_TRUE(s.Build("prefabs/TestPanel"));
    ScriptPlayer::Options o = ShotsTo(s, "/tmp/lumoro_script_shots");
    std::vector<std::tuple<char, int, int>> calls;
    int drawn = 0;
    o.drawFrame = [&drawn] { ++drawn; };
    o.measuredFrameStarts = [&](int section, int frame) {
        // The count still excludes the frame being announced. Section 1 draws 3 frames and the
        // unmeasured wait between the sections adds none, so frame 0 of section 2 sees 3 and frame
        // 1 sees 4.
        EXPECT_EQ(drawn, frame + (section == 2 ? 3 : 0));  // before the frame is drawn
        calls.emplace_back('s', section, frame);
    };
    o.measuredFrameEnds = [&](int section, int frame) { calls.emplace_back('e', section, frame); };
    ScriptPlayer player(o);
    testing::internal::CaptureStdout();
    const int rc = player.Run(s.engine,
                              "measure begin\nwait 0.05\nmeasure end a\nwait 0.05\n"
                              "measure begin\nwait 0.03\nmeasure end b\nquit\n");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(rc, 0) << player.failure();
    std::vector<std::tuple<char, int, int>> expected;
    // Sections count from 1 and frames from 0. Each start is followed by its own end before the
    // next frame starts; 0.05 s gives 3 frames and 0.03 s gives 2.
    for (auto [section, frames] : {std::pair{1, 3}, std::pair{2, 2}})
        for (int f = 0; f < frames; ++f)
            expected.insert(expected.end(), {{'s', section, f}, {'e', section, f}});
    EXPECT_EQ(calls, expected);
}
