#include "game/core/Debug.h"
#include "game/core/Loading.h"
#include "game/core/Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Jukebox : public Singleton<Jukebox> {};

TEST(Singleton, FindsTheSceneInstanceOrMakesOneNamedAfterTheType)
{
    {
        EngineHarness harness;
        Jukebox& made = Jukebox::Instance();
        EXPECT_EQ(made.GetObject().Name(), "Jukebox");
        EXPECT_EQ(&Jukebox::Instance(), &made);
        EXPECT_EQ(harness.Scene().RootCount(), 1u);

        // Once its object is gone the next call looks again.
        made.GetObject().Destroy();
        harness.Step();
        engine::Object& holder = harness.Create("Holder");
        Jukebox& placed = harness.Create("Speaker", &holder).AddComponent<Jukebox>();
        EXPECT_EQ(&Jukebox::Instance(), &placed);
    }
    {
        // A new engine has new objects; the old instance is not kept.
        EngineHarness harness;
        Jukebox& fresh = Jukebox::Instance();
        EXPECT_EQ(fresh.GetObject().GetScene(), &harness.Scene());
    }
}

TEST(Singleton, EachOfManyEnginesInTurnGetsItsOwnInstance)
{
    // Plays back to back in one process: each engine builds the same objects, so the heap
    // hands back the same addresses, and the old instance must not be taken for the new one.
    for (int round = 0; round < 20; ++round) {
        EngineHarness harness;
        harness.Create("Before");
        Jukebox& placed = harness.Create("Jukebox").AddComponent<Jukebox>();
        ASSERT_EQ(&Jukebox::Instance(), &placed) << "round " << round;
    }
}

TEST(Loading, HidesAtStartAndShowsWithItsSpinner)
{
    EngineHarness harness;
    std::vector<std::string> lines;
    engine::Log::SetEnabled(engine::Log::Level::Info, true);
    engine::Log::SetSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    Util::Debug::bLog = true;

    engine::Object& host = harness.Create("LoadingHost");
    engine::Object& root = harness.Create("root", &host);
    engine::Object& spinner = harness.Create("loading1", &root);
    spinner.SetActive(false);
    Loading& loading = host.AddComponent<Loading>();
    loading.root = &root;
    loading.loading1 = &spinner;
    EXPECT_EQ(Loading::Instance(), &loading);
    harness.Step();
    EXPECT_FALSE(root.ActiveSelf());

    loading.SetShow(true, LoadingType::Icon);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(spinner.ActiveInHierarchy());
    EXPECT_TRUE(loading.m_isShow);
    loading.SetShow(false, LoadingType::Circle);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(lines, (std::vector<std::string>{"Loading Set : True", "Loading Set : False"}));

    // Shown before its first frame, it stays shown.
    engine::Object& host2 = harness.Create("LoadingHost2");
    engine::Object& root2 = harness.Create("root", &host2);
    Loading& early = host2.AddComponent<Loading>();
    early.root = &root2;
    early.SetShow(true, LoadingType::Circle);
    harness.Step();
    EXPECT_TRUE(root2.ActiveSelf());

    Util::Debug::bLog = false;
    engine::Log::SetSink({});
    engine::Log::ResetSwitches();
}
