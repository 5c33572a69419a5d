/*
 * Checks the easing curves at their ends and at one half, then the optional overshoot parameter of
 * OutBack and the default ease.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using eng::Ease;

TEST(EaseTest, ValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float mid;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f},
        {Ease::OutQuart, 0.9375f},   {Ease::OutExpo, 0.96875f}, {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 0), 0);
        EXPECT_NEAR(eng::Evaluate(c.ease, 0.5f), c.mid, 1e-5);
        EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 1), 1);
    }
}

TEST(EaseTest, OutBackOvershootGrowsWithItsParameter) {
    float gentle = eng::Evaluate(Ease::OutBack, 0.7f, 0.5f);
    float strong = eng::Evaluate(Ease::OutBack, 0.7f, 3.0f);
    EXPECT_GT(strong, gentle);
    // With overshoot s, OutBack at 0.7 is 1 - 0.027 * (s + 1) + 0.09 * s: about 1.005 for 0.5 and
    // 1.162 for 3.
    EXPECT_GT(strong, 1.1f);
    EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
}
