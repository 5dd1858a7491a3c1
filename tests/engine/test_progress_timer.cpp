// Progress timers: the percentage is kept within 0..100 and they draw their sprite's image
// under their own transform with their tint and opacity.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/progress_timer.h"
#include "engine/render/draw_list.h"
#include "tests/support/test_engine.h"

namespace {

// Checks a ProgressTimer first through its percentage setter and then through visit(), which turns
// it into a ProgressDraw command. The wrapped sprite supplies texture and size; the timer supplies
// transform, tint, opacity and fill settings. Each test declares its engine before the timer, so
// the timer is destroyed first.
TEST(ProgressTimer, PercentageIsClampedToZeroToHundred) {
    testing_support::TestEngine t;
    auto timer = engine::ProgressTimer::create(engine::Sprite::create("bar.png"));
    // NaN compares false with both bounds, so a plain clamp would let it through; the setter must
    // give 0 for it.
    const std::pair<float, float> cases[] = {{-5, 0},    {0, 0},     {42.5f, 42.5f},
                                             {100, 100}, {150, 100}, {std::nanf(""), 0}};
    for (auto [given, kept] : cases) {
        timer->setPercentage(given);
        EXPECT_EQ(timer->percentage(), kept) << "given " << given;
    }
}

TEST(ProgressTimer, DrawsItsSpriteUnderItsOwnTransform) {
    testing_support::TestEngine t;
    t.addImage("health_progress_bar.png", 200, 20);
    auto timer = engine::ProgressTimer::create(engine::Sprite::create("health_progress_bar.png"));
    timer->setType(engine::ProgressType::Bar);
    timer->setMidpoint({0, 1});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(30);
    timer->setPosition(100, 50);
    timer->setColor({234, 209, 73});
    timer->setOpacity(150);
    EXPECT_EQ(timer->contentSize(), (engine::Size{200, 20}));

    engine::DrawList list;
    // Visiting with an identity parent leaves only the timer's own transform in the result.
    timer->visit(list, engine::Affine{});
    ASSERT_EQ(list.size(), 1u);
    const auto& bar = std::get<engine::ProgressDraw>(list.commands()[0]);
    EXPECT_FALSE(bar.radial);
    EXPECT_EQ(bar.percentage, 30);
    EXPECT_EQ(bar.midpoint, (engine::Vec2{0, 1}));
    EXPECT_EQ(bar.barChangeRate, (engine::Vec2{1, 0}));
    EXPECT_EQ(bar.sprite.texture->name, "health_progress_bar.png");
    EXPECT_EQ(bar.sprite.size, (engine::Size{200, 20}));
    EXPECT_EQ(bar.sprite.color, (engine::Color4B{234, 209, 73, 150}));
    // The centre anchor shifts the local origin by half the size: 100 - 200/2 = 0 and 50 - 20/2 =
    // 40.
    EXPECT_EQ(bar.sprite.transform.apply({0, 0}), (engine::Vec2{0, 40}))
        << "anchored at its centre";

    engine::NodeDescription d;
    timer->describe(d);
    EXPECT_EQ(d.percentage, 30);
    EXPECT_EQ(d.image, "health_progress_bar.png");
}

TEST(ProgressTimer, MissingImageDrawsNothing) {
    testing_support::TestEngine t;
    auto timer = engine::ProgressTimer::create(engine::Sprite::create("gone.png"));
    ASSERT_TRUE(timer);
    // A percentage above zero shows that the empty list comes from the missing image, not from an
    // empty bar.
    timer->setPercentage(50);
    engine::DrawList list;
    timer->visit(list, engine::Affine{});
    EXPECT_EQ(list.size(), 0u);
}

}  // namespace
