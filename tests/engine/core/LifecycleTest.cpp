/*
 * Pins down the order in which component callbacks, engine systems and deferred destruction run
 * within a frame. Most tests attach a Recorder, which appends each callback to the fixture's
 * journal, and compare the whole list, so a missing, surplus or misplaced call fails. The others
 * count updates or physics steps, or read Time and weak handles after a Step. Start waits for a
 * Step, while Awake and OnEnable come at once on an active object.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using ::testing::ElementsAre;
using namespace eng;

TEST_F(EngineTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j, "a");
    // A marker that separates what ran inside AddComponent from what the Step brings.
    j.Add("created");
    engine.Step(0.01);  // no physics step yet
    EXPECT_THAT(j.lines, ElementsAre("a.Awake", "a.OnEnable", "created", "a.Start", "a.Update",
                                     "a.LateUpdate"));
}

TEST_F(EngineTest, InactiveObjectWaitsForActivation) {
    auto* go = GameObject::Create("a", nullptr, false);
    auto* r = go->AddComponent<Recorder>(&j, "a");
    r->logUpdates = false;
    engine.Step(0.01);
    EXPECT_TRUE(j.lines.empty());
    // Awake comes once, at the first activation, and OnEnable at each one. Start is absent because
    // no Step follows.
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_THAT(j.lines, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
}

TEST_F(EngineTest, ParentActivationReachesChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>(&j, "c");
    r->logUpdates = false;
    // Switching the parent off disables the child's components while the child's own flag stays
    // true. An object is active in the hierarchy only if it and its ancestors are all on.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The child is already disabled through its parent, so this changes its flag without a second
    // OnDisable.
    child->SetActive(false);
    parent->SetActive(true);  // child stays off: its own flag is off
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(j.lines, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
}

TEST_F(EngineTest, FrameOrderWithPhysicsSteps) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j, "a");
    // Systems run in the place their phase gives them: Tween between Update and LateUpdate, Render
    // after LateUpdate.
    engine.AddSystem(Phase::Tween, [&] { j.Add("tween"); });
    engine.AddSystem(Phase::Render, [&] { j.Add("render"); });
    engine.AtEndOfFrame([&] { j.Add("endOfFrame"); });
    // Drops the Awake and OnEnable lines, so that only the frame itself is compared.
    j.lines.clear();
    engine.Step(0.045);  // two physics steps of 0.02, 0.005 carried over
    EXPECT_THAT(j.lines, ElementsAre("a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update",
                                     "tween", "a.LateUpdate", "render", "endOfFrame"));
}

TEST_F(EngineTest, FixedStepsAccumulateAcrossFrames) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside FixedUpdate deltaTime is the fixed step, whatever the length of the frame.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    auto* c = GameObject::Create("a")->AddComponent<Counter>();
    // (frame dt, physics steps seen after it)
    const std::vector<std::pair<double, int>> table = {{0.015, 0}, {0.015, 1}, {0.015, 2},
                                                       {0.005, 2}, {0.01, 3},  {0.1, 8}};
    // Time left over is carried: 0.015 gives no step, 0.030 gives one and keeps 0.010, 0.025 gives
    // one and keeps 0.005. Then 0.010 gives none, 0.020 gives one, and the last 0.1 gives five,
    // making 8.
    for (auto [dt, expected] : table) {
        engine.Step(dt);
        EXPECT_EQ(c->steps, expected) << "after a frame of " << dt;
    }
    // 60 frames at 60 Hz are exactly 50 physics steps: no drift.
    c->steps = 0;
    // The table's frames add up to 0.16, which is 8 steps of 0.02 with nothing carried, so one
    // second adds 1.0 / 0.02 = 50.
    engine.RunFor(1.0);
    EXPECT_EQ(c->steps, 50);
}

TEST_F(EngineTest, TimeScaleSlowsGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    engine.Step(0.1);
    // Half of the 0.1 s frame counts as game time, while the unscaled clock takes all of it.
    EXPECT_NEAR(Time::time(), 0.05, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 0.1, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::frameCount(), 1u);
}

TEST_F(EngineTest, DestroyIsDeferredToEndOfFrame) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("b", go->transform());
    child->AddComponent<Recorder>(&j, "b")->logUpdates = false;
    // Watches the child, to show that destroying the parent takes its subtree along.
    Weak<GameObject> weakChild(child);
    Engine::Destroy(go);
    Engine::Destroy(go);  // twice is harmless
    EXPECT_TRUE(weakChild);
    EXPECT_TRUE(go->IsDestroying());
    // The object lives out its last frame: its Start still runs, and end-of-frame callbacks come
    // before OnDisable and OnDestroy.
    engine.AtEndOfFrame([&] { j.Add("eof"); });
    engine.Step(0.01);
    EXPECT_FALSE(weakChild);
    EXPECT_EQ(GameObject::Find("a", true), nullptr);
    EXPECT_THAT(j.lines, ElementsAre("b.Awake", "b.OnEnable", "b.Start", "eof", "b.OnDisable",
                                     "b.OnDestroy"));
}

TEST_F(EngineTest, DestroyOneComponent) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&j, "r");
    r->logUpdates = false;
    Weak<Recorder> weak(r);
    // Destroys just the component. Its object remains and can still be asked for components
    // afterwards.
    Engine::Destroy(r);
    engine.Step(0.01);
    EXPECT_FALSE(weak);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_THAT(j.lines,
                ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(EngineTest, WeakHandleNeverMatchesAReusedSlot) {
    auto* a = GameObject::Create("a");
    Weak<GameObject> wa(a);
    Engine::Destroy(a);
    engine.Step(0.01);
    auto* b = GameObject::Create("b");  // likely reuses a's slot
    // The old handle must stay empty even if b now occupies the same slot, so a match on the slot
    // alone would not do.
    EXPECT_FALSE(wa);
    EXPECT_EQ(wa.Get(), nullptr);
    EXPECT_TRUE(Weak<GameObject>(b));
}

TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        Journal* j;
        bool done = false;
        explicit Spawner(Journal* jj) : j(jj) {}
        void Update() override {
            if (done) return;
            // Set before adding, so later updates add no further Recorder.
            done = true;
            gameObject()->AddComponent<Recorder>(j, "late");
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>(&j);
    engine.Step(0.01);
    // The new component gets Awake and OnEnable at once, and Start and LateUpdate still within
    // this Step. Only Update is missing, as it was added during that phase.
    EXPECT_THAT(j.lines,
                ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"));
}

TEST_F(EngineTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Comes before the Recorder's object, so the entry a.Update shows that other components are
    // still updated in a frame where one throws.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
    LogCapture log;
    // Quiet does not keep messages from the capture, which still finds "boom" below.
    Log::SetQuiet(true);
    engine.Step(0.01);
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(j.lines.begin(), j.lines.end(), "a.Update"), j.lines.end());
}

// RunFor steps the nearest whole number of frames: seconds / dt lands just
// below a whole number for most decimal times, and truncating would drop one.
TEST_F(EngineTest, RunForStepsTheNearestWholeFrameCount) {
    struct Frames : Component {
        int n = 0;
        void Update() override { ++n; }
    };
    struct Case {
        const char* name;
        double seconds, dt;
        int frames;
    } cases[] = {
        {"0.3 s of 0.1 s (2.9999... frames)", 0.3, 0.1, 3},
        {"0.7 s of 0.1 s (6.9999... frames)", 0.7, 0.1, 7},
        {"one second at 60 Hz", 1.0, 1.0 / 60.0, 60},
        {"under half a frame", 0.04, 0.1, 0},
        {"no frame time", 1.0, 0.0, 0},
    };
    // Rounding gives 3 frames for 0.3 / 0.1 and none for 0.04 / 0.1 = 0.4. A frame time of zero
    // runs no frames.
    for (const Case& k : cases) {
        auto* counter = GameObject::Create(k.name)->AddComponent<Frames>();
        engine.RunFor(k.seconds, k.dt);
        EXPECT_EQ(counter->n, k.frames) << k.name;
        Engine::Destroy(counter->gameObject());
        // Destroy takes effect at the end of a frame, so a Step of zero length clears the counter
        // away before the next case.
        engine.Step(0.0);
    }
}
