/*
 * Checks that a Stage survives being written to JSON text and read back, that reading names the
 * place of a fault, that Validate refuses stages broken in one respect, and that two probability
 * tables total their rows. Write and Read are the two directions of the conversion. EveryFieldSet
 * supplies a filled stage that Validate accepts; the round trip compares it with its copy, and the
 * refusal cases each spoil a fresh one. Cell numbers assume 81 cells in rows of 9, so the
 * neighbour above or below is 9 away.
 */
#include "game/core/ConveyerBeltInfo.h"
#include "game/core/MysteryData.h"
#include "game/core/RecordJson.h"
#include "game/core/S_TreeData.h"
#include "game/core/Stage.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Converts through ordered_json because it keeps members in the order they were inserted, while
// plain json sorts them by name; the check against StageMembers depends on that. dump() without an
// indent adds no spaces, which the search for the conveyor text relies on.
std::string Write(const Stage& stage)
{
    nlohmann::ordered_json j = stage;
    return j.dump();
}

// Fills a default Stage, so a member absent from the text keeps its default value. Nothing is
// caught here: malformed JSON throws from parse, and a member of the wrong kind throws FieldError
// from from_json. Validate is not called, so a stage with short lists comes back as it was read.
Stage Read(const std::string& text)
{
    Stage stage;
    from_json(nlohmann::json::parse(text), stage);
    return stage;
}

// Builds a row of flags with the given positions switched on: Line({0, 2, 5}, 6) gives on, off,
// on, off, off, on. Positions must lie within 0 to size - 1, because the vector's operator[] does
// not check them. The default size of 9 is one side of the board.
std::vector<bool> Line(std::initializer_list<int> on, std::size_t size = 9)
{
    std::vector<bool> line(size, false);
    for (int i : on)
        line[i] = true;
    return line;
}

// A stage in which every field differs from its default.
Stage EveryFieldSet()
{
    // The values have to meet two conditions at once: differ from the default, so that a field
    // lost in the JSON shows up, and pass Validate, so that a refusal case fails only for the
    // thing it spoils.
    Stage s;
    s.DropDirs = std::vector<std::vector<DROP_DIR>>(81, {DROP_DIR::U});
    (*s.DropDirs)[10] = {DROP_DIR::L, DROP_DIR::List, DROP_DIR::R};
    (*s.DropDirs)[80] = {DROP_DIR::D};
    // With gravity on, a missing DropDirs or Y spawn line is a fault. The refusal cases that reset
    // those fields depend on this flag.
    s.isUseGravity = true;
    // Every cell gets one base panel at index 0, so a panel pushed below lands at index 1, which
    // is where the tests look for it.
    for (int i = 0; i < 81; ++i)
        s.panels[i].listinfo = {PanelData{PanelType::Default_Full, -1, 0, std::nullopt}};
    s.panels[3].listinfo.push_back(PanelData{PanelType::Lolly_Cage, 2, 0, std::nullopt});
    s.panels[4].listinfo.push_back(PanelData{PanelType::Warp_In, 0, 7, std::nullopt});
    s.panels[5].listinfo.push_back(PanelData{PanelType::Stele, 3, 5, std::nullopt});
    // The belt is stored as text in addData, not as a nested object. Its index 27 passes Validate,
    // while 90 is refused further down.
    ConveyerBeltInfo belt{ConveyerBeltType::Mid, ConveyerBeltDir::Top, ConveyerBeltDir::Bottom, 27};
    s.panels[36].listinfo.push_back(PanelData{PanelType::ConveyerBelt, 1, 0, belt.ToText()});
    // A cell without panels is allowed, so the empty list must survive the JSON and pass Validate.
    s.panels[40].listinfo.clear();
    s.items[0] = ItemType::None;
    s.items[1] = ItemType::Misson_Food3;
    s.items[2] = ItemType::Rainbow;
    s.colors.assign(81, ColorType::Rnd);
    s.colors[2] = ColorType::ORANGE;
    // 0 and 80 are the first and last cells and still pass; the refusal cases add 81 and -1, one
    // step outside on either side.
    s.focus = {0, 80, 44};
    s.defaultSpawnLine = Line({0, 1, 2, 3, 4, 5, 6, 7, 8});
    s.foodSpawnLine = Line({1});
    s.SpiralSpawnLine = Line({2});
    s.DonutSpawnLine = Line({3});
    s.TimeBombSpawnLine = Line({4});
    s.MysterySpawnLine = Line({5});
    s.ChameleonSpawnLine = Line({6});
    s.KeySpawnLine = Line({7});
    // This line is on at all nine positions by default, so switching on just one makes it differ.
    s.defaultSpawnLineY = Line({0});
    s.foodSpawnLineY = Line({1});
    s.SpiralSpawnLineY = Line({2});
    s.DonutSpawnLineY = Line({3});
    s.TimeBombSpawnLineY = Line({4});
    s.MysterySpawnLineY = Line({5});
    s.ChameleonSpawnLineY = Line({6});
    s.KeySpawnLineY = Line({7});
    // Three colours are the fewest Validate accepts; the refusal cases try none, one, two and a
    // list of seven flags.
    s.appearColor = Line({0, 2, 5}, 6);
    s.scoreStar1 = 1000;
    // Larger than a 32-bit int can hold (2147483647), so a score narrowed while writing or reading
    // would come back changed.
    s.scoreStar2 = 5000000000LL;
    s.scoreStar3 = 9000000000LL;
    s.limit_Move = 23;
    s.missionType = MissionType::Stele;
    s.isOrderNMission = true;
    s.isOrderSMission = true;
    s.isWaferMission = true;
    s.isFoodMission = true;
    s.isBearMission = true;
    s.isIceCreamMission = true;
    s.isJamMission = true;
    s.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 20},
                     MissionInfo{MissionType::Wafer, MissionKind::Rainbow_Rainbow, 2}};
    // Gives the 33 counters distinct values from 101 to 133 in list order, so food_MaxExist is 101
    // and TimeBomb_FirstCount is 116. A value read into the wrong counter therefore breaks the
    // comparison.
    int n = 1;
    for (int* field : {&s.food_MaxExist, &s.food_Interval, &s.food_SpawnCnt, &s.Spiral_MinExist,
                       &s.Spiral_MaxExist, &s.Spiral_Interval, &s.Spiral_SpawnCnt, &s.Donut_MinExist,
                       &s.Donut_MaxExist, &s.Donut_Interval, &s.Donut_SpawnCnt, &s.TimeBomb_MinExist,
                       &s.TimeBomb_MaxExist, &s.TimeBomb_Interval, &s.TimeBomb_SpawnCnt,
                       &s.TimeBomb_FirstCount, &s.Bear_MaxExist, &s.Bear_Interval, &s.Bear_SpawnCnt,
                       &s.IceCream_Interval, &s.IceCreamCreator_Interval, &s.Mystery_MinExist,
                       &s.Mystery_MaxExist, &s.Mystery_Interval, &s.Mystery_SpawnCnt,
                       &s.Chameleon_MinExist, &s.Chameleon_MaxExist, &s.Chameleon_Interval,
                       &s.Chameleon_SpawnCnt, &s.Key_MinExist, &s.Key_MaxExist, &s.Key_Interval,
                       &s.Key_SpawnCnt})
        *field = 100 + n++;
    s.Mystery_SettingType = MysterySettingType::Mystery_Bear;
    s.S_Tree_SettingType = S_TreeSettingType::Hard;
    s.JewelTreeItem = {ItemType::Bomb, ItemType::Line_Y, ItemType::Rainbow, ItemType::Butterfly};
    s.JewelTreeItemColor = {ColorType::RED, ColorType::Rnd, ColorType::None, ColorType::BLUE};
    return s;
}

// The names are compared as a whole list, so order counts as well as spelling. A member added to
// the stored form needs an entry here at its place and a value in EveryFieldSet.
const std::vector<std::string> StageMembers = {
    "DropDirs", "isUseGravity", "panels", "items", "colors", "focus", "defaultSpawnLine",
    "foodSpawnLine", "SpiralSpawnLine", "DonutSpawnLine", "TimeBombSpawnLine", "MysterySpawnLine",
    "ChameleonSpawnLine", "KeySpawnLine", "defaultSpawnLineY", "foodSpawnLineY", "SpiralSpawnLineY",
    "DonutSpawnLineY", "TimeBombSpawnLineY", "MysterySpawnLineY", "ChameleonSpawnLineY",
    "KeySpawnLineY", "appearColor", "scoreStar1", "scoreStar2", "scoreStar3", "limit_Move",
    "missionType", "isOrderNMission", "isOrderSMission", "isWaferMission", "isFoodMission",
    "isBearMission", "isIceCreamMission", "isJamMission", "missionInfo", "food_MaxExist",
    "food_Interval", "food_SpawnCnt", "Spiral_MinExist", "Spiral_MaxExist", "Spiral_Interval",
    "Spiral_SpawnCnt", "Donut_MinExist", "Donut_MaxExist", "Donut_Interval", "Donut_SpawnCnt",
    "TimeBomb_MinExist", "TimeBomb_MaxExist", "TimeBomb_Interval", "TimeBomb_SpawnCnt",
    "TimeBomb_FirstCount", "Bear_MaxExist", "Bear_Interval", "Bear_SpawnCnt", "IceCream_Interval",
    "IceCreamCreator_Interval", "Mystery_SettingType", "Mystery_MinExist", "Mystery_MaxExist",
    "Mystery_Interval", "Mystery_SpawnCnt", "Chameleon_MinExist", "Chameleon_MaxExist",
    "Chameleon_Interval", "Chameleon_SpawnCnt", "Key_MinExist", "Key_MaxExist", "Key_Interval",
    "Key_SpawnCnt", "S_Tree_SettingType", "JewelTreeItem", "JewelTreeItemColor"};

} // namespace

TEST(StageJson, RoundTripKeepsEveryField)
{
    const Stage original = EveryFieldSet();
    // Guards the test itself: if the stage equalled a default one, a Read that ignored its input
    // would pass the comparison below.
    ASSERT_FALSE(original == Stage());
    const std::string text = Write(original);
    const Stage back = Read(text);
    EXPECT_EQ(back, original);
    // Writing the copy again must give the same text, which also shows differences that operator==
    // might not look at.
    EXPECT_EQ(Write(back), text);
    // The refusal cases build on this result: their stage is sound until spoiled.
    EXPECT_EQ(original.Validate(), std::nullopt);

    // Every member is written, named as stored, in declaration order.
    std::vector<std::string> keys;
    // Parsed as ordered_json again, since plain json would hand the keys back in alphabetical
    // order.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    EXPECT_EQ(keys, StageMembers);
}

TEST(StageJson, EnumerationsAreWrittenByName)
{
    // Members are looked up by name here, so the sorted json type is enough.
    const nlohmann::json j = nlohmann::json::parse(Write(EveryFieldSet()));
    EXPECT_EQ(j["items"][0], "None");
    EXPECT_EQ(j["items"][1], "Misson_Food3");
    EXPECT_EQ(j["colors"][0], "Rnd");
    EXPECT_EQ(j["DropDirs"][10], nlohmann::json::parse(R"(["L","List","R"])"));
    EXPECT_EQ(j["panels"][3]["listinfo"][1]["paneltype"], "Lolly_Cage");
    // An addData that holds no value is written as null.
    EXPECT_EQ(j["panels"][3]["listinfo"][1]["addData"], nullptr);
    EXPECT_EQ(j["missionInfo"][1]["kind"], "Rainbow_Rainbow");
    EXPECT_EQ(j["Mystery_SettingType"], "Mystery_Bear");
    EXPECT_EQ(j["S_Tree_SettingType"], "Hard");
    EXPECT_EQ(j["scoreStar2"], 5000000000LL);
    // An empty cell may also be stored as the number -1.
    Stage s = Read(R"({"items":[-1, "Normal"]})");
    // A list of two items reads without a fault; its length is a matter for Validate, not for
    // reading.
    EXPECT_EQ(s.items[0], ItemType::None);
}

TEST(StageJson, ConveyorSettingsAreJsonTextInsideTheStage)
{
    const std::string text = Write(EveryFieldSet());
    // The belt is JSON text inside a JSON string, so its quotes appear escaped in the stage's
    // text. The match is exact and therefore also fixes the order of the belt's members and the
    // absence of spaces.
    EXPECT_NE(text.find(R"("addData":"{\"Type\":\"Mid\",\"Dir_In\":\"Top\",\"Dir_Out\":\"Bottom\",\"WaropIndex\":27}")"),
              std::string::npos);
    const Stage back = Read(text);
    // Index 1 skips the cell's base panel. The escapes are gone after reading, so FromText gets
    // plain JSON again.
    const std::optional<ConveyerBeltInfo> info = ConveyerBeltInfo::FromText(*back.panels[36].listinfo[1].addData);
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (ConveyerBeltInfo{ConveyerBeltType::Mid, ConveyerBeltDir::Top, ConveyerBeltDir::Bottom, 27}));
    // Missing members take the record's defaults; garbage gives none.
    EXPECT_EQ(ConveyerBeltInfo::FromText(R"({"WaropIndex":4})"),
              (ConveyerBeltInfo{ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Left, 4}));
    // A member that is present but holds an unknown name spoils the whole record; it does not fall
    // back to the default as a missing one does.
    EXPECT_EQ(ConveyerBeltInfo::FromText("{\"Type\":\"Sideways\"}"), std::nullopt);
    EXPECT_EQ(ConveyerBeltInfo::FromText("not json"), std::nullopt);
}

TEST(StageJson, MissingMembersKeepTheirDefaults)
{
    EXPECT_EQ(Read("{}"), Stage());
    // Unknown members are skipped without a fault, and one known member leaves the rest at their
    // defaults.
    const Stage s = Read(R"({"limit_Move": 20, "unknownMember": [1, 2]})");
    EXPECT_EQ(s.limit_Move, 20);
    EXPECT_EQ(s.TimeBomb_FirstCount, 15);
    EXPECT_EQ(s.IceCream_Interval, 1);
    EXPECT_EQ(s.JewelTreeItem, std::vector<ItemType>(4, ItemType::Line_X));
    EXPECT_EQ(s.JewelTreeItemColor, std::vector<ColorType>(4, ColorType::Rnd));
    EXPECT_EQ(s.items, std::vector<ItemType>(81, ItemType::Normal));
    EXPECT_EQ(s.colors, std::vector<ColorType>(81, ColorType::None));
    EXPECT_EQ(s.defaultSpawnLineY, std::vector<bool>(9, true));
    // The default is a list that is present but empty, which is not the same as no list; the null
    // test below relies on the difference.
    EXPECT_EQ(s.DropDirs, std::vector<std::vector<DROP_DIR>>());
}

TEST(StageJson, NullFieldsStayNull)
{
    // Null has two outcomes: DropDirs and KeySpawnLineY are optional and lose their value, while
    // focus and missionInfo are plain lists and become empty.
    const Stage s = Read(R"({"DropDirs": null, "KeySpawnLineY": null, "focus": null, "missionInfo": null})");
    EXPECT_EQ(s.DropDirs, std::nullopt);
    EXPECT_EQ(s.KeySpawnLineY, std::nullopt);
    EXPECT_TRUE(s.focus.empty());
    EXPECT_TRUE(s.missionInfo.empty());
    // The lost values must be written so that they read back as lost. If DropDirs were left out of
    // the text, it would return as the empty default list and the comparison would fail.
    EXPECT_EQ(Read(Write(s)), s);
}

TEST(StageJson, AFaultNamesWhereItSits)
{
    struct Case {
        const char* text;
        const char* path;
    };
    // The path uses dots for members and zero-based brackets for list entries, and ends at the
    // innermost value that cannot be used. In the first case items[0] is a good name, so the fault
    // is at items[1]; a panel given as 5 is no object, so its path stops at panels[0].
    const Case cases[] = {
        {R"({"items":["Normal","Normall"]})", "items[1]"},
        {R"({"panels":[{"listinfo":[{"paneltype":"Floor"}]}]})", "panels[0].listinfo[0].paneltype"},
        {R"({"limit_Move":"twenty"})", "limit_Move"},
        {R"({"panels":[5]})", "panels[0]"},
        {R"({"missionInfo":[{"kind":"Pink"}]})", "missionInfo[0].kind"},
        {R"({"appearColor":true})", "appearColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Read(c.text);
            // Reached only if Read returns normally; without it a faulty text that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << "read without a fault";
        } catch (const RecordJson::FieldError& e) {
            EXPECT_EQ(e.Path(), c.path);
        }
    }
}

TEST(StageGravity, CreateGravityGivesEveryCellTheFallFromAbove)
{
    // No list and an empty list must lead to the same result: 81 entries holding just U.
    Stage fromNull;
    fromNull.DropDirs.reset();
    fromNull.CreateGravity();
    Stage fromEmpty;
    fromEmpty.CreateGravity();
    for (const Stage* s : {&fromNull, &fromEmpty}) {
        ASSERT_TRUE(s->DropDirs);
        ASSERT_EQ(s->DropDirs->size(), 81u);
        for (const auto& dirs : *s->DropDirs)
            EXPECT_EQ(dirs, std::vector<DROP_DIR>{DROP_DIR::U});
    }

    // For a list that is already filled, the first direction of a cell is replaced by U and the
    // later ones stay, so {L, D} becomes {U, D}. Cell 5 has no first direction to replace and must
    // gain one.
    Stage stored;
    stored.DropDirs = std::vector<std::vector<DROP_DIR>>(81, {DROP_DIR::L, DROP_DIR::D});
    (*stored.DropDirs)[5].clear();
    stored.CreateGravity();
    ASSERT_GE(stored.DropDirs->size(), 81u);
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        const auto& dirs = (*stored.DropDirs)[i];
        // Stops the test before dirs[0] would read from an empty list.
        ASSERT_FALSE(dirs.empty());
        EXPECT_EQ(dirs[0], DROP_DIR::U);
        if (i != 5) {
            EXPECT_EQ(dirs, (std::vector<DROP_DIR>{DROP_DIR::U, DROP_DIR::D}));
        }
    }
}

TEST(StageCheck, RefusesStagesThePlayCannotUse)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and work only
        // on the stage passed in.
        void (*spoil)(Stage&);
        const char* reason;
    };
    // In the short drop loop, cell 20 names its right neighbour 21 and 21 names 20 back. The long
    // one runs round a square: 30 right to 31, down to 40, left to 39 and up to 30. Its expected
    // text ends before the cell number, so any starting cell will do.
    const Case cases[] = {
        {"short panels", [](Stage& s) { s.panels.pop_back(); }, "panels has 80 entries"},
        {"short items", [](Stage& s) { s.items.resize(9); }, "items has 9 entries"},
        {"long colors", [](Stage& s) { s.colors.push_back(ColorType::RED); }, "colors has 82 entries"},
        {"short drop list", [](Stage& s) { s.DropDirs->resize(5); }, "DropDirs has 5 entries"},
        {"empty drop entry", [](Stage& s) { (*s.DropDirs)[7].clear(); }, "DropDirs[7] is empty"},
        {"gravity without drops", [](Stage& s) { s.DropDirs.reset(); }, "DropDirs is missing"},
        {"drop loop", [](Stage& s) { (*s.DropDirs)[20] = {DROP_DIR::R}; (*s.DropDirs)[21] = {DROP_DIR::L}; }, "DropDirs loop back to cell 20"},
        {"long drop loop", [](Stage& s) {
             (*s.DropDirs)[30] = {DROP_DIR::R}; (*s.DropDirs)[31] = {DROP_DIR::D};
             (*s.DropDirs)[40] = {DROP_DIR::L}; (*s.DropDirs)[39] = {DROP_DIR::U, DROP_DIR::List}; }, "DropDirs loop back to cell"},
        {"short X line", [](Stage& s) { s.MysterySpawnLine.pop_back(); }, "MysterySpawnLine has 8"},
        {"short Y line", [](Stage& s) { s.foodSpawnLineY->resize(3); }, "foodSpawnLineY has 3"},
        {"gravity without Y line", [](Stage& s) { s.KeySpawnLineY.reset(); }, "KeySpawnLineY is missing"},
        {"no colour", [](Stage& s) { s.appearColor.assign(6, false); }, "appearColor has 0 colours"},
        {"one colour", [](Stage& s) { s.appearColor = {false, true, false, false, false, false}; }, "has 1 colours; a board needs at least 3"},
        {"two colours", [](Stage& s) { s.appearColor = {true, false, false, false, false, true}; }, "has 2 colours"},
        {"seven colours", [](Stage& s) { s.appearColor.push_back(true); }, "appearColor has 7"},
        {"focus off the board", [](Stage& s) { s.focus.push_back(81); }, "focus holds 81"},
        {"negative focus", [](Stage& s) { s.focus.push_back(-1); }, "focus holds -1"},
        {"stele anchor", [](Stage& s) { s.panels[5].listinfo[1].value = 99; }, "panels[5].listinfo[1]: stele anchor 99"},
        {"conveyor without data", [](Stage& s) { s.panels[36].listinfo[1].addData.reset(); }, "conveyor without addData"},
        {"conveyor garbage", [](Stage& s) { s.panels[36].listinfo[1].addData = "{"; }, "not a ConveyerBeltInfo"},
        {"conveyor index", [](Stage& s) { s.panels[36].listinfo[1].addData = R"({"WaropIndex":90})"; }, "WaropIndex 90"},
        {"jewel tree", [](Stage& s) { s.JewelTreeItem.pop_back(); }, "JewelTreeItem has 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that one spoiled field cannot cause the refusal of the next
        // case.
        Stage s = EveryFieldSet();
        c.spoil(s);
        const std::optional<std::string> reason = s.Validate();
        ASSERT_TRUE(reason);
        EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
    }
}

TEST(StageCheck, FlowsThatMeetOrTurnAreNoLoop)
{
    // Cell 31 names both 30 and 32 while each of them names it, and that is accepted; 20 and 21 in
    // the refusal cases name nothing but each other and are refused. A check that took every such
    // pair for a loop would fail here.
    Stage s = EveryFieldSet();
    // Two cells feeding the same cell, a cell with two sources between two
    // that take from it, and a column that rises: all sound.
    (*s.DropDirs)[20] = {DROP_DIR::R};
    (*s.DropDirs)[22] = {DROP_DIR::L};
    (*s.DropDirs)[21] = {DROP_DIR::U, DROP_DIR::D};
    (*s.DropDirs)[12] = {DROP_DIR::D};
    (*s.DropDirs)[30] = {DROP_DIR::R};
    (*s.DropDirs)[31] = {DROP_DIR::L, DROP_DIR::R};
    (*s.DropDirs)[32] = {DROP_DIR::L};
    // Covers the last column, cells 8, 17 and so on to 80.
    for (int y = 0; y < 9; ++y)
        (*s.DropDirs)[8 + 9 * y] = {DROP_DIR::D};
    EXPECT_EQ(s.Validate(), std::nullopt);
}

TEST(StageCheck, AStageWithoutGravityNeedsNoDropsOrRowLines)
{
    // Starts from the defaults and leaves isUseGravity alone, so the fields reset below are not
    // required.
    Stage s;
    s.appearColor = Line({0, 1, 2, 3}, 6);
    s.DropDirs.reset();
    s.defaultSpawnLineY.reset();
    s.KeySpawnLineY.reset();
    EXPECT_EQ(s.Validate(), std::nullopt);
}

TEST(ProbabilityTables, ShapesTotalsAndStoredForm)
{
    // A new table already has its full shape with zero weights: 10 rows of 21 here, 5 rows of 15
    // for the tree.
    MysteryData mystery;
    ASSERT_EQ(mystery.List_Prob.size(), 10u);
    for (const auto& row : mystery.List_Prob)
        EXPECT_EQ(row, std::vector<int>(21, 0));
    mystery.List_Prob[1].assign(21, 1);
    mystery.List_Prob[2] = {5, 0, 0, 0, 0, 7};
    mystery.List_Prob[3].assign(21, 0);
    mystery.List_Prob[3][16] = 2;
    mystery.List_Prob[3][19] = 3;
    mystery.List_Prob[3][20] = 4;
    // The totals come from the weights as they stand at this call, so it has to follow the edits
    // above. Row 2 has only 6 entries, which InitTotal must cope with.
    mystery.InitTotal();
    EXPECT_EQ(mystery.total, (std::vector<int>{0, 21, 12, 9, 0, 0, 0, 0, 0, 0}));
    // This total leaves some columns out. Row 2 counts the 5 in column 0 but not the 7 in column
    // 5; row 3 counts 2 and 4 from columns 16 and 20 but not the 3 in column 19, giving 6 of 9.
    EXPECT_EQ(mystery.totalonlyItem, (std::vector<int>{0, 9, 5, 6, 0, 0, 0, 0, 0, 0}));

    S_TreeData tree;
    ASSERT_EQ(tree.List_Prob.size(), 5u);
    for (const auto& row : tree.List_Prob)
        EXPECT_EQ(row, std::vector<int>(15, 0));
    tree.List_Prob[4].assign(15, 2);
    tree.InitTotal();
    EXPECT_EQ(tree.total, (std::vector<int>{0, 0, 0, 0, 30}));

    // The totals are worked out after loading, never stored.
    nlohmann::ordered_json j = mystery;
    EXPECT_EQ(j.size(), 1u);
    MysteryData back;
    from_json(nlohmann::json::parse(j.dump()), back);
    EXPECT_EQ(back.List_Prob, mystery.List_Prob);
    // Empty until InitTotal is called on the loaded table.
    EXPECT_TRUE(back.total.empty());
    nlohmann::ordered_json t = tree;
    EXPECT_EQ(t.dump().find("total"), std::string::npos);

    EXPECT_EQ(mystery.Validate(), std::nullopt);
    // Nine rows instead of ten must be refused, though the rows that remain are sound.
    mystery.List_Prob.pop_back();
    EXPECT_NE(mystery.Validate(), std::nullopt);
    tree.List_Prob[0][3] = -1;
    EXPECT_NE(tree.Validate(), std::nullopt);
    // Each weight is sound, but the row's total would wrap negative in the draw.
    S_TreeData huge;
    huge.List_Prob[2][0] = std::numeric_limits<int>::max();
    huge.List_Prob[2][1] = 1;
    EXPECT_NE(huge.Validate(), std::nullopt);
}
