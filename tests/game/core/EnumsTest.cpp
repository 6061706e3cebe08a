/*
 * Guards the names and numbers of the game's enums, which saved data relies on. One template walks
 * the values of an enum type, checks them for duplicates and sends each through JSON and back. A
 * second test pins chosen numbers and counts, so a renumbering that stays unique is still noticed.
 */
#include "game/core/Enums.h"
#include "game/core/MatchDefine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Names and values must each be unique, or stored names would load as the wrong value.
template <engine::NamedEnum E>
void ExpectUniqueAndRoundTrips()
{
    // Puts the enum's type name into failure messages, since the same lines run for many types.
    SCOPED_TRACE(std::string(engine::EnumTypeName<E>()));
    std::set<std::string_view> names;
    std::set<long long> values;
    for (E value : engine::EnumValues<E>()) {
        std::string_view name = *engine::EnumName(value);
        // insert reports false in second when the entry was already there, which marks a
        // duplicate.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(values.insert(static_cast<long long>(value)).second) << name;
        EXPECT_EQ(nlohmann::json(value).get<E>(), value);
        // JSON must hold the name rather than the number, so renaming a value breaks data stored
        // earlier.
        EXPECT_EQ(nlohmann::json(value), std::string(name));
    }
}

} // namespace

// The list is kept by hand: a new enum is checked only once it has a line here.
TEST(Enums, EveryEnumHasUniqueNamesAndValues)
{
    ExpectUniqueAndRoundTrips<ItemType>();
    ExpectUniqueAndRoundTrips<ColorType>();
    ExpectUniqueAndRoundTrips<PanelType>();
    ExpectUniqueAndRoundTrips<DROP_DIR>();
    ExpectUniqueAndRoundTrips<SQR_DIR>();
    ExpectUniqueAndRoundTrips<ConveyerBeltType>();
    ExpectUniqueAndRoundTrips<ConveyerBeltDir>();
    ExpectUniqueAndRoundTrips<SteleType>();
    ExpectUniqueAndRoundTrips<LineType>();
    ExpectUniqueAndRoundTrips<ItemHardness>();
    ExpectUniqueAndRoundTrips<MysteryItemType>();
    ExpectUniqueAndRoundTrips<MysterySettingType>();
    ExpectUniqueAndRoundTrips<S_TreeItemType>();
    ExpectUniqueAndRoundTrips<S_TreeSettingType>();
    ExpectUniqueAndRoundTrips<MissionType>();
    ExpectUniqueAndRoundTrips<MissionKind>();
    ExpectUniqueAndRoundTrips<MoveAddType>();
    ExpectUniqueAndRoundTrips<FailType>();
    ExpectUniqueAndRoundTrips<GameContinueType>();
    ExpectUniqueAndRoundTrips<StepType>();
    ExpectUniqueAndRoundTrips<MatchState>();
    ExpectUniqueAndRoundTrips<TouchState>();
    ExpectUniqueAndRoundTrips<CashItem>();
    ExpectUniqueAndRoundTrips<GAMESTATE>();
    ExpectUniqueAndRoundTrips<LoadingType>();
    ExpectUniqueAndRoundTrips<WindowIds>();
    ExpectUniqueAndRoundTrips<ProductKind>();
    ExpectUniqueAndRoundTrips<Achivenment>();
    ExpectUniqueAndRoundTrips<SaveGameType>();
    ExpectUniqueAndRoundTrips<Language>();
}

// Pins numbers and counts that a reordering or an inserted value would shift. The closing loop
// compares only whether a number has a name, so a number must be named in both enums or in
// neither.
TEST(Enums, StoredValuesThatOtherCodeDependsOn)
{
    EXPECT_EQ(static_cast<int>(ItemType::None), -1);
    EXPECT_EQ(static_cast<int>(ItemType::Misson_Food6), 105);
    // Equal to the length of a mystery table row, 21 weights; the tree rows likewise have 15.
    EXPECT_EQ(static_cast<int>(MysteryItemType::Last), 21);
    EXPECT_EQ(static_cast<int>(S_TreeItemType::Last), 15);
    EXPECT_EQ(engine::EnumCount<PanelType>(), 40u);
    EXPECT_EQ(engine::EnumCount<MissionKind>(), 41u);
    EXPECT_EQ(engine::EnumCount<WindowIds>(), 28u);
    EXPECT_EQ(engine::EnumCount<Language>(), 21u);
    EXPECT_EQ(static_cast<int>(ProductKind::coin_box), 200);
    EXPECT_EQ(static_cast<int>(PanelType::JellyBearStart), -33);
    // The colour kinds of missions share their numbers with the piece colours.
    for (int c = 1; c <= MatchDefine::MaxColor; ++c)
        EXPECT_EQ(engine::EnumName(static_cast<MissionKind>(c)).has_value(), engine::EnumName(static_cast<ColorType>(c)).has_value());
}
