/*
 * Reads members of JSON objects with a fallback and checks both the value returned and whether a
 * log line was written. The fixture collects log lines, so quiet cases can be told from reported
 * ones.
 */
#include "engine/core/Log.h"
#include "engine/io/JsonValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace engine;
using nlohmann::json;

namespace {

class JsonValues : public testing::Test {
protected:
    void SetUp() override { Log::SetSink([this](Log::Level, const std::string& m) { lines.push_back(m); }); }
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { Log::SetSink(nullptr); }

    std::vector<std::string> lines;
};

} // namespace

// 18446744073709551615 is 2^64 - 1 and would become -1 in a plain cast to a signed 64-bit integer;
// clamping gives the largest value instead. Cutting goes towards zero, so -2.9 gives -2.
TEST_F(JsonValues, WholeNumbersAreCutAndClampedNeverWrapped)
{
    using Limits = std::numeric_limits<std::int64_t>;
    const struct {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {R"({"n": 42})", 42},
        {R"({"n": -7})", -7},
        {R"({"n": 2.9})", 2},
        {R"({"n": -2.9})", -2},
        {R"({"n": 18446744073709551615})", Limits::max()},
        {R"({"n": 1e300})", Limits::max()},
        {R"({"n": -1e300})", Limits::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonValue::Integer(json::parse(c.text), "n", 0, "test"), c.expected) << c.text;
    EXPECT_TRUE(lines.empty());
}

TEST_F(JsonValues, MissingMembersGiveTheFallbackQuietlyAndWrongTypesWithALogLine)
{
    const json object = json::parse(R"({"flag": "yes", "count": true, "ratio": [1], "name": 3})");
    EXPECT_TRUE(JsonValue::Flag(object, "absent", true, "test"));
    // An array has no named members, and that counts as missing, not as a wrong type.
    EXPECT_EQ(JsonValue::Text(json::array(), "name", "none", "test"), "none");
    EXPECT_TRUE(lines.empty());

    EXPECT_FALSE(JsonValue::Flag(object, "flag", false, "test"));
    // A boolean is not taken as the number 1, so the fallback 5 comes back.
    EXPECT_EQ(JsonValue::Integer(object, "count", 5, "test"), 5);
    EXPECT_FLOAT_EQ(JsonValue::Number(object, "ratio", 0.5f, "test"), 0.5f);
    EXPECT_EQ(JsonValue::Text(object, "name", "plain", "test"), "plain");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "test: field 'flag' is not a boolean; default used");
}
