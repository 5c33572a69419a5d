/*
 * Drives tweens and sequences with hand-picked frame lengths and checks values, callback counts
 * and the number of live tweens. A tween reads its start through a getter, writes through a setter
 * on engine steps, and leaves the active set when it completes, is killed or loses its target.
 * Many frames deliberately end between or beyond step boundaries, to show that leftover time
 * carries over. The getters and setters refer to locals of the test, so a tween must not be
 * stepped after those are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vec3;

namespace {
// A float that tweens write and tests read, with a linear default for
// readable timing tables.
struct Value {
    float v = 0;
    int writes = 0;
    // Both lambdas capture this, so the Value must stay in place and outlive the tween, or the
    // tween must be killed first.
    eng::TweenPtr To(float end, float duration) {
        return Tween::To<float>([this] { return v; },
                                [this](float x) {
                                    v = x;
                                    ++writes;
                                },
                                end, duration)
            ->SetEase(Ease::Linear);
    }
};
}  // namespace

using TweenTest = EngineTest;

TEST_F(TweenTest, DefaultEaseAppliesAndCompletionRunsOnce) {
    float x = 0;
    int completed = 0;
    auto t = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f);
    t->OnComplete([&] { ++completed; });
    engine.Step(0.25);
    EXPECT_NEAR(x, 7.5f, 1e-4);  // OutQuad at one half
    engine.Step(0.25);
    // A further step after the end, to show that completion is not reported twice.
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, IntegerTweensCountInWholeSteps) {
    int shown = 100;
    std::vector<int> seen;
    Tween::To<int>([&] { return shown; },
                   [&](int v) {
                       shown = v;
                       seen.push_back(v);
                   },
                   300, 0.5f)
        ->SetEase(Ease::Linear);
    engine.RunFor(0.25, 0.125);
    // A quarter of the time gives 100 + 200 * 0.25 = 150 and half gives 200, with one write per
    // frame.
    EXPECT_EQ(seen, (std::vector<int>{150, 200}));
    engine.RunFor(0.375, 0.125);
    EXPECT_EQ(shown, 300);
}

TEST_F(TweenTest, DelayAndRelativeStartFromTheValueWhenTheDelayEnds) {
    Value a;
    a.v = 1;
    a.To(2, 0.2f)->SetDelay(0.2f)->SetRelative();
    engine.Step(0.1);
    a.v = 5;  // changed during the delay: the tween starts from here
    EXPECT_EQ(a.writes, 0);
    // 0.3 s have passed, 0.2 of them delay, so the tween is 0.1 s into its 0.2 s. Being relative,
    // it runs from 5 to 7.
    engine.Step(0.2);
    EXPECT_NEAR(a.v, 6.0f, 1e-4);  // 5 + 2 * 0.5
}

TEST_F(TweenTest, SequenceTimingLosesNothingAtStepBoundaries) {
    Value a, b, c;
    std::vector<std::string> calls;
    auto s = Tween::Sequence();
    s->Append(a.To(1, 0.3f));
    // The callback records b at the moment it runs. The frame that reaches it also finishes b, so
    // a value of 0 proves that it ran before b was advanced.
    s->AppendCallback([&] { calls.push_back("mid@" + std::to_string(b.v)); });
    s->Append(b.To(1, 0.2f));
    s->Join(c.To(2, 0.4f));
    s->AppendInterval(0.1f);
    s->AppendCallback([&] { calls.push_back("end"); });
    s->OnComplete([&] { calls.push_back("done"); });
    // Join starts c together with b at 0.3, so c ends at 0.7, later than b at 0.5. The interval
    // follows the later end: 0.7 + 0.1 = 0.8.
    EXPECT_FLOAT_EQ(s->duration(), 0.8f);

    struct Row {
        double t;
        float a, b, c;
    };
    // Frames of 0.25 s straddle every step boundary.
    const Row rows[] = {
        {0.25, 0.25f / 0.3f, 0, 0},
        {0.50, 1, 1, 0.2f / 0.4f * 2},
        {0.75, 1, 1, 2},
    };
    for (const Row& r : rows) {
        engine.Step(0.25);
        SCOPED_TRACE(r.t);
        EXPECT_NEAR(a.v, r.a, 1e-4);
        EXPECT_NEAR(b.v, r.b, 1e-4);
        EXPECT_NEAR(c.v, r.c, 1e-4);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"mid@0.000000"}));
    // This frame runs from 0.75 to 1.0 s and crosses the end at 0.8, so the last callback runs
    // first and the completion after it.
    engine.Step(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid@0.000000", "end", "done"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, YoyoAndEndlessLoops) {
    struct Case {
        int loops;
        LoopType type;
        double at;
        float expected;
        bool active;
    };
    // A Yoyo pass with an odd index runs backwards: 1.25 s is a quarter into the second pass, 1 -
    // 0.25 = 0.75. Three passes therefore end on 1 and two on 0. A loop count of -1 goes on
    // without end.
    const Case cases[] = {
        {3, LoopType::Yoyo, 1.25, 0.75f, true},    {3, LoopType::Yoyo, 2.25, 0.25f, true},
        {3, LoopType::Yoyo, 3.5, 1.0f, false},     {2, LoopType::Yoyo, 2.5, 0.0f, false},
        {2, LoopType::Restart, 1.25, 0.25f, true}, {-1, LoopType::Restart, 10.25, 0.25f, true},
        {-1, LoopType::Yoyo, 11.25, 0.75f, true},
    };
    for (const Case& c : cases) {
        Value v;
        auto t = v.To(1, 1.0f)->SetLoops(c.loops, c.type);
        engine.RunFor(c.at, 0.125);
        SCOPED_TRACE(testing::Message() << c.loops << " loops, at " << c.at);
        EXPECT_NEAR(v.v, c.expected, 1e-3);
        EXPECT_EQ(t->IsActive(), c.active);
        // The endless cases are still running here and would write into v after it leaves scope.
        t->Kill();
    }
}

TEST_F(TweenTest, SequenceLoopsReplayTheirCallbacksEvenAcrossLoopBoundaries) {
    Value a;
    int ends = 0, starts = 0;
    auto s = Tween::Sequence();
    s->AppendCallback([&] { ++starts; });
    s->Append(a.To(1, 0.3f));
    s->AppendCallback([&] { ++ends; });
    s->SetLoops(3);
    engine.RunFor(0.5, 0.25);  // one frame ends past the first loop's end
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 2);
    // The loop is 0.3 s long, so 0.5 s is 0.2 s into the second one: one end passed, two starts.
    EXPECT_NEAR(a.v, 0.2f / 0.3f, 1e-4);
    engine.RunFor(1.0, 0.25);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(starts, 3);
    EXPECT_FLOAT_EQ(a.v, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    Value a, b, c;
    int done = 0;
    auto ta = a.To(1, 1.0f)->OnComplete([&] { ++done; });
    auto tb = b.To(1, 1.0f)->OnComplete([&] { ++done; });
    auto tc = c.To(1, 1.0f)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++done; });
    engine.Step(0.25);
    ta->Kill();
    tb->Kill(true);
    // Completing an endless Yoyo puts it on its end value 1 and calls OnComplete. With b that
    // makes two completions; a plain Kill makes none.
    tc->Complete();
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
    EXPECT_FLOAT_EQ(b.v, 1);
    EXPECT_FLOAT_EQ(c.v, 1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    auto* box = eng::GameObject::Create("Box");
    auto* other = eng::GameObject::Create("Other");
    eng::DOMove(box->transform(), {1, 0, 0}, 1);
    eng::DOScale(box->transform(), 2.0f, 1);
    eng::DOMove(other->transform(), {1, 0, 0}, 1);
    engine.Step(0.1);
    // The flag completes the tweens as it ends them, so both land on their targets, and the result
    // is how many were ended.
    EXPECT_EQ(eng::DOKill(box->transform(), true), 2);
    EXPECT_EQ(box->transform()->position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(box->transform()->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(Tween::ActiveCount(), 1u);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedNeverTouchesIt) {
    auto* go = eng::GameObject::Create("Box");
    auto* child = eng::GameObject::Create("Child", go->transform());
    auto* host = child->AddComponent<Host>();
    int writes = 0, done = 0;
    float x = 0;
    Tween::To<float>([&] { return x; },
                     [&](float v) {
                         x = v;
                         ++writes;
                     },
                     1.0f, 1.0f)
        ->SetTarget(host)
        ->OnComplete([&] { ++done; });
    auto move = eng::DOMove(child->transform(), {5, 0, 0}, 1.0f);
    engine.Step(0.1);
    EXPECT_EQ(writes, 1);
    // The component and the transform being tweened belong to the child, so destroying the parent
    // must stop both tweens.
    eng::Engine::Destroy(go);  // the parent: the target goes with it
    engine.Step(0.1);          // destruction is pending during this frame
    EXPECT_EQ(writes, 1);
    // Longer than the tween's 1 s: had it survived, it would have written again and completed by
    // now.
    engine.RunFor(2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensPlayOnWhileTheGameIsPaused) {
    Value scaled, real;
    scaled.To(1, 1.0f);
    // SetUpdate(true) puts this tween on real time, which a time scale of 0 does not stop.
    real.To(1, 1.0f)->SetUpdate(true);
    eng::Time::SetTimeScale(0);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(scaled.v, 0);
    EXPECT_FLOAT_EQ(real.v, 0.25f);
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrameAndKillsInCallbacksAreSafe) {
    Value a, b, c;
    eng::TweenPtr tc = c.To(1, 1.0f);
    a.To(1, 0.1f)->OnComplete([&] {
        b.To(1, 1.0f);
        tc->Kill();
    });
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(a.v, 1);
    EXPECT_EQ(b.writes, 0);
    // Whether c was advanced before a's callback killed it depends on the update order, so its
    // value is recorded here instead of assumed.
    float cAtKill = c.v;
    engine.Step(0.1);
    EXPECT_NEAR(b.v, 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(c.v, cAtKill);
}

// Uses plain TEST because it creates its own engines one after the other. The 10 s tween is still
// active when the first engine goes, so the second would go on writing x if the tween list
// outlived its engine.
TEST(TweenManagerTest, EveryEngineStartsWithoutTweens) {
    float x = 0;
    {
        eng::Engine first;
        Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 10.0f);
        first.Step(0.1);
        EXPECT_EQ(Tween::ActiveCount(), 1u);
    }
    float before = x;
    eng::Engine second;
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    second.Step(0.1);
    EXPECT_FLOAT_EQ(x, before);
}
