/*
 * Delivers messages, raises events, formats text and captures log lines, and checks the exact
 * result of each. Messages wait in the engine until the next Step, whereas an event calls its
 * listeners inside Raise. Quiet mode is a switch of the whole log, so the tests that turn it on
 * turn it off again before they assert.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/StrFormat.h"

using ::testing::ElementsAre;
using namespace eng;

TEST_F(EngineTest, MessagesArriveOnTheNextFrameByObjectName) {
    struct Receiver : Component {
        std::vector<std::string> got;
        bool OnMessage(std::string_view method, const std::string& arg) override {
            if (method != "OnUserInfo") return false;
            got.push_back(arg);
            return true;
        }
    };
    auto* r = GameObject::Create("DontDestroy")->AddComponent<Receiver>();
    engine.SendMessage("DontDestroy", "OnUserInfo", "a|b|c");
    EXPECT_TRUE(r->got.empty());
    engine.Step(0.01);
    EXPECT_THAT(r->got, ElementsAre("a|b|c"));

    LogCapture log;
    Log::SetQuiet(true);
    engine.SendMessage("Nobody", "OnUserInfo", "");
    engine.SendMessage("DontDestroy", "Unknown", "");
    engine.Step(0.01);
    Log::SetQuiet(false);
    // One error is for the name no object has, the other for the method that the receiver declined
    // by returning false.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(EventTest, RaiseKeepsItsListWhileListenersChangeIt) {
    Event<int> ev;
    std::vector<std::string> calls;
    EventToken second = 0;
    ev.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        ev.Remove(second);  // still runs this time
        ev.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });  // not this time
    });
    // The first listener captured this token by reference, so it reads the value assigned here,
    // not the 0 it started with.
    second = ev.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1"));
    calls.clear();
    // Now the removal shows. The first listener adds another late one in this raise too, so just
    // the one from the first raise runs.
    ev.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "late 2"));
}

TEST(EventTest, AddedTwiceRunsTwiceAndRemovesOneAtATime) {
    Event<> ev;
    int n = 0;
    auto fn = [&] { ++n; };
    EventToken a = ev.Add(fn);
    ev.Add(fn);
    ev.Raise();
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(ev.Remove(a));
    EXPECT_FALSE(ev.Remove(a));
    ev.Raise();
    EXPECT_EQ(n, 3);
}

TEST(StrFormatTest, NumberedHoles) {
    struct Row {
        std::string fmt, expected;
    };
    // Hole 0 is 12 and hole 1 is x. Doubled braces print as single ones, and a hole without an
    // argument stays as written.
    const std::vector<Row> table = {
        {"关卡 {0}", "关卡 12"},         {"{1}-{0}-{1}", "x-12-x"},  {"{{0}} {0}", "{0} 12"},
        {"spend {0} ms", "spend 12 ms"}, {"{2} stays", "{2} stays"}, {"{a} {", "{a} {"},
    };
    for (const auto& r : table) EXPECT_EQ(StrFormat(r.fmt, 12, "x"), r.expected) << r.fmt;
}

TEST(LogTest, CaptureSeesBothLevels) {
    LogCapture cap;
    Log::SetQuiet(true);
    Log::Info("===>hello");
    Log::Error("====>bad");
    Log::SetQuiet(false);
    ASSERT_EQ(cap.Lines().size(), 2u);
    EXPECT_EQ(cap.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(cap.Lines()[1].text, "====>bad");
}
