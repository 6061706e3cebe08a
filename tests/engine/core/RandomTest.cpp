/*
 * Checks the random helpers by drawing many values after a fixed seed and comparing them with what
 * each range or list allows. The generator is shared by all calls, so each test seeds it first.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Random, IntRangeExcludesTheTopAndGivesTheBottomForEmptyRanges)
{
    struct Case {
        int a, b;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 0, {-2, -1}},
        {5, 6, {5}},
        {4, 4, {4}},
        {7, 2, {7}},
    };
    Random::Seed(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(Random::Range(c.a, c.b));
        // Comparing whole sets checks both directions: no value outside the range, and each
        // allowed value seen in 300 draws. For 7..2 the one allowed result is 7.
        EXPECT_EQ(seen, c.allowed) << c.a << ".." << c.b;
    }
}

TEST(Random, FloatRangeStaysInsideBothEnds)
{
    Random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(-0.5f, 0.25f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.25f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SeedRepeatsTheStreamAndChanceAndPickCoverTheirChoices)
{
    Random::Seed(11);
    int first[5];
    for (int& v : first) v = Random::Range(0, 1000);
    Random::Seed(11);
    for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);

    int heads = 0;
    for (int i = 0; i < 1000; ++i) heads += Random::Chance() ? 1 : 0;
    // A wide band around the expected 500 of 1000, enough to catch a lopsided chance.
    EXPECT_GT(heads, 400);
    EXPECT_LT(heads, 600);

    std::vector<char> items{'a', 'b', 'c'};
    std::set<char> picked;
    for (int i = 0; i < 100; ++i) picked.insert(Random::Pick(items));
    EXPECT_EQ(picked.size(), 3u);
    // An empty list has nothing to pick, so the fallback passed as the second argument comes back.
    EXPECT_EQ(Random::Pick(std::vector<int>{}, -1), -1);
}
