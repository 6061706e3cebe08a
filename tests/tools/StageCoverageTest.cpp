#include "tools/player/StageFeatures.h"

#include "game/core/DataManager.h"

#include "engine/io/EnumNames.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every kind of thing a stage can put in play, by the names StageFeatures gives them.
std::vector<std::string> EveryFeature()
{
    std::vector<std::string> all;
    for (ItemType t : engine::EnumValues<ItemType>())
        // The end marker of the combinable kinds is a bound, not a piece.
        if (t != ItemType::CondItem_Last)
            all.push_back("item:" + engine::EnumToString(t));
    for (PanelType t : engine::EnumValues<PanelType>())
        all.push_back("panel:" + engine::EnumToString(t));
    for (MissionType t : engine::EnumValues<MissionType>())
        all.push_back("mission:" + engine::EnumToString(t));
    for (DROP_DIR d : engine::EnumValues<DROP_DIR>())
        all.push_back("drop:" + engine::EnumToString(d));
    all.push_back("drop:several");
    for (PanelType t : engine::EnumValues<PanelType>()) {
        const int v = static_cast<int>(t);
        if ((v <= -20 && v >= -28) || t == PanelType::Creator_Empty)
            all.push_back("creator:" + engine::EnumToString(t));
    }
    for (SteleType t : engine::EnumValues<SteleType>())
        all.push_back("stele:" + engine::EnumToString(t));
    for (const char* f : {"warp", "belt:straight", "belt:corner", "belt:loop", "belt:open"})
        all.push_back(f);
    return all;
}

} // namespace

// Each piece kind, panel type, mission type, drop direction, creator, stele shape, warp and
// belt shape appears on some shipped stage; the table says where first.
TEST(StageCoverage, EveryMechanicIsOnAStage)
{
    std::map<std::string, int> first;
    for (int n = 300; n >= 1; --n) {
        std::optional<std::string> text = engine::Files::ReadBytes(fs::path(THREEMATCH_STAGE_SOURCES) / (std::to_string(n) + ".json"));
        ASSERT_TRUE(text) << "stage " << n;
        std::string fault;
        std::optional<Stage> stage = DataManager::Parse<Stage>(*text, fault);
        ASSERT_TRUE(stage) << "stage " << n << ": " << fault;
        for (const std::string& f : StageFeatures::Of(*stage))
            first[f] = n;
    }
    std::string missing;
    for (const std::string& f : EveryFeature()) {
        auto it = first.find(f);
        std::printf("[ coverage ] %-32s %s\n", f.c_str(), it == first.end() ? "MISSING" : ("stage " + std::to_string(it->second)).c_str());
        if (it == first.end())
            missing += " " + f;
    }
    EXPECT_TRUE(missing.empty()) << "on no stage:" << missing;
}
