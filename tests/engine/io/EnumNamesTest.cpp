/*
 * Checks that an enum declared through the macro can be turned into names, numbers and JSON and
 * back, and be stepped through in a cycle. Two small enums supply the awkward cases: negative
 * values, a gap and values left implicit.
 */
#include "engine/io/EnumNames.h"

#include <gtest/gtest.h>

namespace {

// Gap leaves 1 undeclared on purpose, which gives the tests an undeclared value between two
// declared ones.
ENGINE_NAMED_ENUM(Gap, int, Minus = -1, Zero = 0, Two = 2)
ENGINE_NAMED_ENUM(Implicit, int, A, B = 5, C, D = -3, E)

} // namespace

TEST(EnumNames, ImplicitValuesFollowTheLanguageRules)
{
    static_assert(engine::EnumCount<Implicit>() == 5);
    EXPECT_EQ(static_cast<int>(*engine::EnumFromName<Implicit>("A")), 0);
    // An implicit value is one more than its predecessor: C follows B = 5 as 6, and E follows D =
    // -3 as -2.
    EXPECT_EQ(static_cast<int>(*engine::EnumFromName<Implicit>("C")), 6);
    EXPECT_EQ(static_cast<int>(*engine::EnumFromName<Implicit>("E")), -2);
    EXPECT_EQ(engine::EnumTypeName<Implicit>(), "Implicit");
}

TEST(EnumNames, NamesBothWays)
{
    EXPECT_EQ(engine::EnumName(Gap::Minus), "Minus");
    EXPECT_EQ(engine::EnumName(Gap::Two), "Two");
    EXPECT_EQ(engine::EnumFromName<Gap>("Zero"), Gap::Zero);
    EXPECT_EQ(engine::EnumFromName<Gap>("zero"), std::nullopt);
    EXPECT_EQ(engine::EnumFromName<Gap>(""), std::nullopt);
    EXPECT_EQ(engine::EnumName(static_cast<Gap>(7)), std::nullopt);
    // EnumName has no answer for an undeclared value, while EnumToString falls back to its digits.
    EXPECT_EQ(engine::EnumToString(static_cast<Gap>(7)), "7");
}

// Read as unsigned, -1 is the largest value, so the cycle runs Zero, Two, Minus and back to Zero.
TEST(EnumNames, StepsInUnsignedOrderSoNegativesComeLast)
{
    EXPECT_EQ(engine::EnumNext(Gap::Zero), Gap::Two);
    EXPECT_EQ(engine::EnumNext(Gap::Two), Gap::Minus);
    EXPECT_EQ(engine::EnumNext(Gap::Minus), Gap::Zero);
    EXPECT_EQ(engine::EnumBefore(Gap::Zero), Gap::Minus);
    EXPECT_EQ(engine::EnumBefore(Gap::Minus), Gap::Two);
    EXPECT_EQ(engine::EnumBefore(Gap::Two), Gap::Zero);
    // An undeclared value stands before the first.
    EXPECT_EQ(engine::EnumNext(static_cast<Gap>(1)), Gap::Zero);
    EXPECT_EQ(engine::EnumBefore(static_cast<Gap>(1)), Gap::Minus);
}

TEST(EnumNames, JsonByName)
{
    nlohmann::json j = Gap::Minus;
    EXPECT_EQ(j, "Minus");
    nlohmann::ordered_json list = std::vector<Gap>{Gap::Two, Gap::Zero};
    EXPECT_EQ(list.dump(), R"(["Two","Zero"])");
    EXPECT_EQ(nlohmann::json("Two").get<Gap>(), Gap::Two);
    // A declared number is accepted too; a value without a name is written as its number.
    EXPECT_EQ(nlohmann::json(-1).get<Gap>(), Gap::Minus);
    EXPECT_EQ(nlohmann::json(static_cast<Gap>(9)), 9);
}

TEST(EnumNames, JsonRefusesWhatTheEnumDoesNotDeclare)
{
    // 1 falls in the gap, and 2.5 must not be cut to the declared 2.
    for (const char* text : {R"("Three")", "1", "true", "null", "2.5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(nlohmann::json::parse(text).get<Gap>(), engine::EnumNameError);
    }
}
