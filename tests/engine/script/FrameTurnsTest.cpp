#include "engine/script/FrameTurns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace eng::frameturns;
using namespace std::chrono_literals;

namespace {

std::string SocketPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("lumoro_") + name + "_" + std::to_string(::getpid())))
        .string();
}

// A run and a replay of `sections` (frames per section on each side), each
// on a thread of its own: what each drew, in the order drawn.
std::vector<std::string> TakeTurns(const std::string& path, const std::vector<int>& runFrames,
                                   const std::vector<int>& replayFrames) {
    std::mutex m;
    std::vector<std::string> drawn;
    auto draw = [&](const char* who, int section, int frame) {
        std::lock_guard lock(m);
        drawn.push_back(who + std::to_string(section) + "." + std::to_string(frame));
    };
    std::thread replay([&] {
        Turns t;
        ASSERT_TRUE(t.Listen(path, 5s));
        for (int s = 0; s < static_cast<int>(replayFrames.size()); ++s)
            for (int f = 0; f < replayFrames[s]; ++f) {
                t.ReplayStarts({s + 1, f});
                draw("replay ", s + 1, f);
            }
    });
    {
        Turns t;
        EXPECT_TRUE(t.Connect(path, 5s));
        for (int s = 0; s < static_cast<int>(runFrames.size()); ++s)
            for (int f = 0; f < runFrames[s]; ++f) {
                t.RunStarts({s + 1, f});
                draw("run ", s + 1, f);
                t.RunEnds({s + 1, f});
            }
    }  // the run quits
    replay.join();
    return drawn;
}

}  // namespace

TEST(FrameTurns, TheRunAndTheReplayDrawEachFrameInTurn) {
    const auto drawn = TakeTurns(SocketPath("turns"), {3, 2}, {3, 2});
    const std::vector<std::string> expected{"run 1.0", "replay 1.0", "run 1.1", "replay 1.1",
                                            "run 1.2", "replay 1.2", "run 2.0", "replay 2.0",
                                            "run 2.1", "replay 2.1"};
    EXPECT_EQ(drawn, expected);
}

TEST(FrameTurns, SectionsOfUnequalLengthsNeitherStopNorMixTheTurns) {
    // A run may draw a frame more or less in a section than its trace holds
    // (a wait for a screen ends a frame sooner or later).
    for (const auto& [run, replay] :
         {std::pair<std::vector<int>, std::vector<int>>{{2, 2}, {3, 2}}, {{3, 2}, {2, 2}}}) {
        const auto drawn = TakeTurns(SocketPath("uneven"), run, replay);
        ASSERT_EQ(drawn.size(), 9u);
        // Section 2 still goes in turns, the run first.
        const std::vector<std::string> tail{"run 2.0", "replay 2.0", "run 2.1", "replay 2.1"};
        EXPECT_EQ(std::vector<std::string>(drawn.end() - 4, drawn.end()), tail);
    }
}

TEST(FrameTurns, AMissingOrGonePeerNeverHoldsTheOtherSide) {
    Turns lonely;
    EXPECT_FALSE(lonely.Connect(SocketPath("nobody"), 50ms));
    lonely.RunStarts({1, 0});  // not connected: at once
    EXPECT_FALSE(Turns().Listen(SocketPath("nobody"), 50ms));
    EXPECT_FALSE(Turns().Connect(std::string(200, 'x'), 50ms));  // too long for a socket's name

    // The replay stops after one frame: the run goes on alone.
    const auto drawn = TakeTurns(SocketPath("gone"), {4}, {1});
    const std::vector<std::string> expected{"run 1.0", "replay 1.0", "run 1.1", "run 1.2",
                                            "run 1.3"};
    EXPECT_EQ(drawn, expected);
}
