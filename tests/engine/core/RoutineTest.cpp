/*
 * Runs coroutines on a hand-stepped engine and checks the frame in which they start, resume, end
 * or are stopped. Routines write lines to a journal, mostly stamped with the frame number by At,
 * and the tests compare the whole list, so order and duplicates count too. The expected results
 * need this order within a Step: Update, the pass that resumes routines, the settle pass for
 * completed waits, then LateUpdate.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using ::testing::ElementsAre;
using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 64.0;  // exact in binary, so frame counts are exact

// The frame count is read at the moment of the call, so a line records the frame its routine
// really ran in. Before the first Step that is 0.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// Writes n + 1 lines with one wait between neighbours: n = 2 started in frame 0 gives t0@0, t1@1
// and tend@2.
Routine Ticks(Journal* j, std::string tag, int n) {
    for (int i = 0; i < n; ++i) {
        j->Add(At(tag + std::to_string(i)));
        co_await WaitNextFrame();
    }
    j->Add(At(tag + "end"));
}

Routine Sleeper(Journal* j, double seconds, bool real) {
    co_await (real ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
    j->Add(At("woke"));
}

// Lives as a local inside a coroutine, so its destructor runs when the coroutine frame is
// destroyed. That tells a routine whose memory was released from one that merely stopped being
// resumed.
struct Guard {
    Journal* j;
    ~Guard() { j->Add("frame freed"); }
};

// Never returns by itself, so "frame freed" can come only from somebody stopping it.
Routine Forever(Journal* j) {
    Guard g{j};
    while (true) co_await WaitNextFrame();
}

Routine Child(Journal* j, int frames) {
    j->Add(At("child start"));
    for (int i = 0; i < frames; ++i) co_await WaitNextFrame();
    j->Add(At("child end"));
}

Routine Parent(Journal* j, int childFrames) {
    j->Add(At("parent start"));
    // Awaiting the Routine itself ties the child to this one: the parent goes on once the child's
    // body has ended, and stopping the parent stops the child as well.
    co_await Child(j, childFrames);
    j->Add(At("parent after child"));
}

}  // namespace

// The base fixture is constructed before these members, so the engine already exists when the
// initialisers create the object and its host.
class RoutineTest : public EngineTest {
  protected:
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
};

TEST_F(RoutineTest, StartsEagerlyAndResumesOncePerFrame) {
    host->StartRoutine(Ticks(&j, "t", 2));
    EXPECT_THAT(j.lines, ElementsAre("t0@0"));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("t0@0", "t1@1", "tend@2"));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitsForScaledAndRealSeconds) {
    struct Row {
        double seconds;
        bool real;
        float scale;
        int wakeAfterFrames;  // -1: not within 20 frames
    };
    const std::vector<Row> table = {
        {0.0, false, 1, 1},  // a zero wait still lasts a frame
        {4 * kFrame, false, 1, 4},   {4 * kFrame, false, 0.5f, 8},
        {4 * kFrame, true, 0.5f, 4}, {4 * kFrame, false, 0, -1},  // paused game time
    };
    // Scaled waits count game time: at scale 0.5 each step adds half a frame, so a wait of 4
    // frames takes 8 steps. The real-time wait ignores the scale and still takes 4.
    for (const auto& r : table) {
        j.lines.clear();
        Time::SetTimeScale(r.scale);
        // The clock runs on from row to row, so the wake-up frame is measured from here.
        uint64_t start = Time::frameCount();
        host->StartRoutine(Sleeper(&j, r.seconds, r.real));
        for (int i = 0; i < 20 && j.lines.empty(); ++i) engine.Step(kFrame);
        if (r.wakeAfterFrames < 0) {
            EXPECT_TRUE(j.lines.empty());
            // The paused sleeper is still suspended with a pointer to the journal. Left alone, it
            // could wake in a later row and write into that row's lines.
            host->StopAllRoutines();
        } else {
            EXPECT_THAT(j.lines, ElementsAre("woke@" + std::to_string(start + r.wakeAfterFrames)))
                << r.seconds << " s at scale " << r.scale << (r.real ? " real" : " scaled");
        }
    }
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    bool open = false;
    // The lambda takes its data as parameters, not captures. Parameters are copied into the
    // coroutine frame, while captures would stay in the temporary closure, which is gone by the
    // time the routine resumes.
    host->StartRoutine([](Journal* jj, bool* flag) -> Routine {
        co_await WaitUntil([flag] { return *flag; });
        jj->Add(At("opened"));
        co_await WaitEndOfFrame();
        jj->Add(At("end of frame"));
    }(&j, &open));
    // Runs once, at the end of frame 1; the second step adds no further "callback" line.
    engine.AtEndOfFrame([&] { j.Add("callback"); });
    engine.Step(kFrame);
    open = true;
    engine.Step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("callback", "opened@2", "end of frame@2"));
}

// Where a wait's cause completes, and the frame a WaitDone and a WaitUntil
// waiting for it resume in.
struct Cause : Component {
    enum Where { InUpdate, InLateUpdate };
    Where where = InUpdate;
    // Points at a local of the test, which must outlive the steps that run this component.
    bool* flag = nullptr;
    uint64_t frame = 0;
    void Update() override {
        if (where == InUpdate && Time::frameCount() == frame) *flag = true;
    }
    void LateUpdate() override {
        if (where == InLateUpdate && Time::frameCount() == frame) *flag = true;
    }
};

Routine WaitForFlag(Journal* j, const bool* flag, bool done) {
    auto set = [flag] { return *flag; };
    if (done)
        co_await WaitDone(set);
    else
        co_await WaitUntil(set);
    j->Add(At("woke"));
}

// Starts eagerly like the others, so a frame that has already been reached sets the flag inside
// StartRoutine itself.
Routine SetFlagAt(bool* flag, uint64_t frame) {
    while (Time::frameCount() < frame) co_await WaitNextFrame();
    *flag = true;
}

TEST(RoutineDoneTest, WaitDoneEndsInTheFrameItsCauseCompletes) {
    enum class From { AlreadyDone, LaterRoutine, Update, LateUpdate };
    struct Row {
        const char* name;
        From from;
        const char* untilWakes;
        const char* doneWakes;
    };
    const Row rows[] = {
        // Already true: a completion does not yield at all.
        {"already done", From::AlreadyDone, "woke@1", "woke@0"},
        // Set by a routine that runs after the waiter in frame 2's pass.
        {"set by a later routine", From::LaterRoutine, "woke@3", "woke@2"},
        {"set in Update", From::Update, "woke@2", "woke@2"},
        // After the routines and the settle pass: the next frame for both.
        {"set in LateUpdate", From::LateUpdate, "woke@3", "woke@3"},
    };
    for (const Row& r : rows) {
        for (bool done : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (done ? " WaitDone" : " WaitUntil"));
            Journal jr;
            Engine e;  // a fresh clock for each row
            // Objects are created without naming an engine, so the row's own engine has to be
            // constructed first.
            auto* h = GameObject::Create("host")->AddComponent<Host>();
            bool flag = r.from == From::AlreadyDone;
            h->StartRoutine(WaitForFlag(&jr, &flag, done));
            // Started after the waiter, so it also runs after it. In frame 2 the waiter is tested
            // while the flag is still false. WaitUntil is not tested again until frame 3, but the
            // settle pass that follows catches WaitDone in frame 2.
            if (r.from == From::LaterRoutine) h->StartRoutine(SetFlagAt(&flag, 2));
            if (r.from == From::Update || r.from == From::LateUpdate) {
                auto* cause = h->gameObject()->AddComponent<Cause>();
                cause->where = r.from == From::Update ? Cause::InUpdate : Cause::InLateUpdate;
                cause->flag = &flag;
                cause->frame = 2;
            }
            for (int i = 0; i < 4; ++i) e.Step(kFrame);
            EXPECT_THAT(jr.lines, ElementsAre(done ? r.doneWakes : r.untilWakes));
        }
    }
}

TEST(RoutineSettleTest, AChainOfCompletionsEndsInOneFrame) {
    // Each resumed routine completes the next one's cause, against the
    // order in which the routines run: the settle pass runs the whole chain
    // in the frame its first cause completes.
    Journal j;
    Engine engine;
    auto* h = GameObject::Create("host")->AddComponent<Host>();
    bool flags[4] = {false, false, false, false};
    // Links start in the order 3, 2, 1, and link i waits for flags[i - 1] and sets flags[i]. Once
    // flags[0] is set, link 1 wakes and completes the cause of link 2, which stands before it in
    // running order, and so on. A single forward sweep over the waiters would wake just one link,
    // so the settle pass has to repeat until nothing more completes.
    for (int i = 3; i >= 1; --i)
        h->StartRoutine([](Journal* jj, bool* mine, bool* next) -> Routine {
            auto set = [mine] { return *mine; };
            co_await WaitDone(set);
            jj->Add(At("link"));
            *next = true;
        }(&j, &flags[i - 1], &flags[i]));
    // Started last and resumed in frame 1, after the links have had their turn in that frame's
    // pass.
    h->StartRoutine(SetFlagAt(&flags[0], 1));
    engine.Step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("link@1", "link@1", "link@1"));
}

TEST(RoutineNestingTest, ParentResumesWithoutLosingAFrame) {
    struct Row {
        int childFrames;
        std::vector<std::string> expected;
    };
    const std::vector<Row> table = {
        {0, {"parent start@0", "child start@0", "child end@0", "parent after child@0"}},
        {2, {"parent start@0", "child start@0", "child end@2", "parent after child@2"}},
    };
    for (const auto& r : table) {
        Journal j;
        Engine engine;  // a fresh clock for each row
        // With childFrames 0 nothing suspends and both routines finish inside this call. With 2
        // the child ends in frame 2, and the parent's last line must carry the same number.
        GameObject::Create("host")->AddComponent<Host>()->StartRoutine(Parent(&j, r.childFrames));
        for (int i = 0; i < 4; ++i) engine.Step(kFrame);
        EXPECT_EQ(j.lines, r.expected) << r.childFrames;
    }
}

TEST_F(RoutineTest, StoppedByDisableDestroyOrHandle) {
    enum class How {
        DisableComponent,
        DeactivateObject,
        DeactivateParent,
        Destroy,
        Handle,
        StopAll
    };
    for (How how : {How::DisableComponent, How::DeactivateObject, How::DeactivateParent,
                    How::Destroy, How::Handle, How::StopAll}) {
        auto* parent = GameObject::Create("p");
        // The routine's owner sits on a child object, so switching off the parent tests that
        // inactivity reaches down the hierarchy.
        auto* child = GameObject::Create("c", parent->transform());
        auto* owner = child->AddComponent<Host>();
        j.lines.clear();
        RoutineHandle h = owner->StartRoutine(Forever(&j));
        ASSERT_TRUE(engine.routines().IsRunning(h));
        engine.Step(kFrame);
        switch (how) {
            case How::DisableComponent:
                owner->SetEnabled(false);
                break;
            case How::DeactivateObject:
                child->SetActive(false);
                break;
            case How::DeactivateParent:
                parent->SetActive(false);
                break;
            case How::Destroy:
                Engine::Destroy(child);
                break;
            case How::Handle:
                owner->StopRoutine(h);
                break;
            case How::StopAll:
                owner->StopAllRoutines();
                break;
        }
        // The result is read after one more step, which covers ways of stopping that act at once
        // as well as ones that act during the frame.
        engine.Step(kFrame);
        EXPECT_FALSE(engine.routines().IsRunning(h)) << static_cast<int>(how);
        // Exactly one line is expected: the coroutine frame is destroyed, and not twice.
        EXPECT_THAT(j.lines, ElementsAre("frame freed")) << static_cast<int>(how);
        Engine::Destroy(parent);
        engine.Step(kFrame);
    }
}

TEST_F(RoutineTest, StoppingAParentStopsItsChild) {
    // The child would wait 100 frames, so both routines are still suspended when the parent is
    // stopped. A count of 0 shows that neither remains registered.
    RoutineHandle h = host->StartRoutine(Parent(&j, 100));
    engine.Step(kFrame);
    host->StopRoutine(h);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedChildLetsAParentWaitingByHandleGoOn) {
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    RoutineHandle worker = other->StartRoutine(Forever(&j));
    host->StartRoutine([](Journal* jj, RoutineHandle w) -> Routine {
        // Waiting by handle does not own the other routine. The wait ends when the worker is no
        // longer running, whether it finished or was stopped, as here between frames 1 and 2.
        co_await WaitRoutine(w);
        jj->Add(At("worker over"));
    }(&j, worker));
    engine.Step(kFrame);
    other->StopRoutine(worker);
    engine.Step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("frame freed", "worker over@2"));
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnObjectEndsAtItsNextWait) {
    host->StartRoutine([](Journal* jj, GameObject* self) -> Routine {
        co_await WaitNextFrame();
        // The coroutine is executing at this point, so its frame cannot be destroyed under it. The
        // stop takes effect when it next suspends, which is why the following line is still
        // written.
        self->SetActive(false);
        jj->Add("still running until the next wait");
        co_await WaitNextFrame();
        jj->Add("never");
    }(&j, go));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("still running until the next wait"));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerStartsNothingAndAThrowIsLogged) {
    LogCapture log;
    Log::SetQuiet(true);
    go->SetActive(false);
    // The body is never entered, so no Guard is built and not even "frame freed" appears in the
    // journal.
    EXPECT_FALSE(host->StartRoutine(Forever(&j)).IsValid());
    EXPECT_TRUE(j.lines.empty());  // never ran a line
    go->SetActive(true);
    // The exception is thrown while Step resumes the routine. It must end up in the log with its
    // text and finish this routine, not escape from Step.
    host->StartRoutine([]() -> Routine {
        co_await WaitNextFrame();
        throw std::runtime_error("bad step");
    }());
    engine.Step(kFrame);
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("bad step"));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

// A predicate that owns what it watches, named before the await (a temporary
// one is refused at compile time): the stored copy lives until the wake-up.
TEST_F(RoutineTest, PredicateOwningSharedState) {
    auto flag = std::make_shared<bool>(false);
    host->StartRoutine([](Journal* jj, std::shared_ptr<bool> f) -> Routine {
        auto raised = [f] { return *f; };
        co_await WaitUntil(raised);
        jj->Add(At("flag up"));
    }(&j, flag));
    engine.Step(kFrame);
    EXPECT_EQ(flag.use_count(),
              4);  // ours, the routine's argument, its named and stored predicates
    *flag = true;
    engine.Step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("flag up@2"));
    // Finishing releases the argument, the named predicate and the stored copy, which leaves the
    // test's own pointer.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, AWaitMadeButNeverAwaitedIsDroppedAfterThePass) {
    auto flag = std::make_shared<bool>(false);
    {
        // The predicate is stored when the wait is made, not when it is awaited. Leaving the block
        // destroys the awaiter but not the stored copy, so the count stays at 2 until the next
        // pass clears it.
        [[maybe_unused]] WaitAwaiter never = WaitUntilStored([flag] { return *flag; });
    }
    EXPECT_EQ(flag.use_count(), 2);
    engine.Step(kFrame);
    EXPECT_EQ(flag.use_count(), 1);
}
