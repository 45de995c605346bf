// Random numbers: the same seed replays the same game, and every range keeps
// to its bounds (the reward of 150 to 199 coins never pays 200).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/io/Random.h"

namespace engine {
namespace {

// A mixed run of every kind of draw, as a game would make them.
std::vector<float> DrawMixedRun(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(static_cast<float>(Random::Range(150, 200)));
        out.push_back(Random::Range(-2.5f, 2.5f));
        out.push_back(Random::value());
        const Vector2 p = Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
    EXPECT_EQ(DrawMixedRun(20240305), DrawMixedRun(20240305));
    EXPECT_NE(DrawMixedRun(20240305), DrawMixedRun(20240306));
    Random::InitState(99);
    EXPECT_EQ(Random::Seed(), 99u);
}

// The generator is the standard's mt19937 (its first outputs for seed 5489
// are 3499211612, 581869302, 3890346734), taken modulo the span: so the
// numbers are the same with any standard library.
TEST(RandomTest, WholeNumbersComeFromTheStandardEngine) {
    Random::InitState(5489);
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_EQ(Random::Range(0, 10), 4);
}

TEST(RandomTest, WholeNumbersExcludeTheUpperBound) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int coins = Random::Range(150, 200);
        ASSERT_GE(coins, 150);
        ASSERT_LT(coins, 200);
        seen.insert(coins);
        const int coin = Random::Range(0, 2);
        ASSERT_TRUE(coin == 0 || coin == 1);
        seen.insert(1000 + coin);
    }
    EXPECT_EQ(seen.size(), 52u) << "every value of both ranges turns up";

    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5) << "an empty range answers its minimum";
    for (int i = 0; i < 1000; ++i) {
        const int any = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(any, INT_MAX);
        EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(RandomTest, FractionsIncludeBothBounds) {
    // Seeds whose draw number 150 and 194 is the highest and lowest the
    // 24-bit mapping knows (the standard engine's outputs 4294967101 and 103).
    Random::InitState(52706);
    for (int i = 0; i < 150; ++i) Random::value();
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    Random::InitState(13406);
    for (int i = 0; i < 194; ++i) Random::value();
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);

    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(-0.1f, 0.3f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.3f);
        const float backwards = Random::Range(1.0f, -1.0f);
        ASSERT_GE(backwards, -1.0f);
        ASSERT_LE(backwards, 1.0f);
    }
    EXPECT_EQ(Random::Range(7.5f, 7.5f), 7.5f);
}

TEST(RandomTest, PointsInsideTheUnitCircleFillItEvenly) {
    Random::InitState(11);
    constexpr int kPoints = 20000;
    int innerHalf = 0;
    double sumX = 0, sumY = 0;
    for (int i = 0; i < kPoints; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        if (p.magnitude() < 0.5f) ++innerHalf;
        sumX += p.x;
        sumY += p.y;
    }
    // Even over the area: a quarter of the points lie within radius 0.5.
    EXPECT_NEAR(innerHalf / double(kPoints), 0.25, 0.02);
    EXPECT_NEAR(sumX / kPoints, 0.0, 0.02);
    EXPECT_NEAR(sumY / kPoints, 0.0, 0.02);
}

}  // namespace
}  // namespace engine
