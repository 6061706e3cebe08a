/*
 * Checks four small helpers shared by the game code: stepping through enumerations, deep copying,
 * and the switches in front of the engine's log. Bad arguments are expected to raise
 * std::invalid_argument with an exact message. The log test swaps in its own sink and flips global
 * flags, so it puts that state back as it goes.
 */
#include "game/core/BoardEnums.h"
#include "game/core/Cloner.h"
#include "game/core/Debug.h"
#include "game/core/Extensions.h"
#include "game/core/Stage.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Extensions, StepsEnumerationsCyclically)
{
    // Next and Before must be inverses: Bottom steps to Left, and Left steps back to Bottom.
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Bottom), ConveyerBeltDir::Left);
    EXPECT_EQ(Extensions::Before(ConveyerBeltDir::Left), ConveyerBeltDir::Bottom);
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Top), ConveyerBeltDir::Right);
    // Negative values come last: Normal after Misson_Food6, None last.
    EXPECT_EQ(Extensions::Next(ItemType::Misson_Food6), ItemType::None);
    EXPECT_EQ(Extensions::Next(ItemType::None), ItemType::Normal);
    EXPECT_EQ(Extensions::Before(PanelType::Default_Full), PanelType::Creator_Empty);
}

TEST(Extensions, RefusesTypesThatAreNoEnumeration)
{
    // A type that is no enumeration still compiles, so the refusal can only be seen at run time.
    // ADD_FAILURE catches a call that returns normally.
    try {
        Extensions::Next(3);
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Argumnent int is not an Enum");
    }
    try {
        Extensions::Before(Stage());
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Argumnent Stage is not an Enum");
    }
}

TEST(Cloner, CopiesAreIndependentAndNullIsRefused)
{
    Stage original;
    // The change goes into a vector inside the copy: a shallow copy sharing listinfo would make
    // the original read 9 instead of 1.
    original.panels[4].listinfo.push_back(PanelData{PanelType::Jam, 1, 0, std::nullopt});
    Stage copy = Cloner::DeepCopy(&original);
    copy.panels[4].listinfo[0].defence = 9;
    EXPECT_EQ(original.panels[4].listinfo[0].defence, 1);
    try {
        // The type is spelled out because nullptr gives the template nothing to deduce it from.
        Cloner::DeepCopy<Stage>(nullptr);
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Object cannot be null");
    }
}

TEST(UtilDebug, EachLevelPassesOnlyItsOwnSwitch)
{
    std::vector<std::pair<engine::Log::Level, std::string>> lines;
    // With every engine level on, only the Util::Debug flags can hold a message back.
    for (auto level : {engine::Log::Level::Info, engine::Log::Level::Warning, engine::Log::Level::Error,
                       engine::Log::Level::Exception})
        engine::Log::SetEnabled(level, true);
    engine::Log::SetSink([&](engine::Log::Level level, const std::string& line) { lines.emplace_back(level, line); });
    auto logAll = [] {
        Util::Debug::Log("info");
        Util::Debug::LogWarning("warning");
        Util::Debug::LogError("error");
        Util::Debug::LogException(std::runtime_error("exception"));
    };

    logAll();
    EXPECT_TRUE(lines.empty());

    struct Case {
        bool* flag;
        engine::Log::Level level;
        const char* text;
    };
    const Case cases[] = {
        {&Util::Debug::bLog, engine::Log::Level::Info, "info"},
        {&Util::Debug::bLogWarning, engine::Log::Level::Warning, "warning"},
        {&Util::Debug::bLogError, engine::Log::Level::Error, "error"},
        {&Util::Debug::bLogException, engine::Log::Level::Exception, "exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round logs four messages with one flag on, so exactly one line may arrive after the
        // clear.
        lines.clear();
        *c.flag = true;
        logAll();
        *c.flag = false;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, c.level);
        EXPECT_EQ(lines[0].second, c.text);
    }
    // The sink holds a reference to the local lines vector and must go before that vector does.
    engine::Log::SetSink({});
    engine::Log::ResetSwitches();
}
