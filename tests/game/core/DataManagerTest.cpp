/*
 * Exercises reading and writing of stages and probability tables in three forms:
 * password-protected archives among the resources, plain editor files, and records in the
 * encrypted store. The fixture points the resource root, the secrets variable and the log sink at
 * state of its own, so a test puts its input in place, calls DataManager, then checks both the
 * returned optional and the caught log lines. Those settings are shared by the whole process, so
 * TearDown has to undo what SetUp changed. The archive helper is also tested directly, and the
 * shipped resources are read with the real secrets instead of the fixture's.
 */
#include "game/core/ConveyerBeltInfo.h"
#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/ZipManager.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pasted unescaped into JSON text by the tests, so it must not contain a quote or a backslash.
const std::string TestPassword = "pw-for-tests";

// A resource folder of its own, a secrets file of its own, and the error lines caught.
class DataManagerTest : public testing::Test {
protected:
    // Saves each global setting before replacing it. The zip code is cleared so that loads take
    // the password from the secrets file written here.
    void SetUp() override
    {
        // The test's name is part of the folder, so tests of this fixture do not share files. What
        // an earlier run left there is deleted next.
        root = fs::path(THREEMATCH_TEST_OUT) / ("data_manager_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "res");
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(root / "res");
        // getenv hands out a pointer into the environment, which a later setenv may invalidate, so
        // the text is copied before WriteSecrets runs.
        const char* old = std::getenv("THREEMATCH_SECRETS");
        previousSecrets = old ? std::optional<std::string>(old) : std::nullopt;
        WriteSecrets("{\"zip_password\": \"" + TestPassword + "\"}");
        DataManager::SetZipCode(std::nullopt);
        engine::Log::SetEnabled(engine::Log::Level::Error, true);
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
        engine::Log::SetSink([this](engine::Log::Level, const std::string& line) { lines.push_back(line); });
        Util::Debug::bLogError = true;
    }

    // Runs after failed tests too, so the next test starts from the earlier root, variable and log
    // switches. The sink goes early because it writes into a member of this object.
    void TearDown() override
    {
        Util::Debug::bLogError = false;
        engine::Log::SetSink({});
        engine::Log::ResetSwitches();
        engine::Resources::SetRoot(previousRoot);
        if (previousSecrets)
            setenv("THREEMATCH_SECRETS", previousSecrets->c_str(), 1);
        else
            unsetenv("THREEMATCH_SECRETS");
        DataManager::SetZipCode(std::nullopt);
    }

    // Replaces the whole secrets file and sets the variable again, so a call also repairs the
    // state after a case that unset it. A failed ASSERT in here leaves only this helper, not the
    // calling test.
    void WriteSecrets(const std::string& text)
    {
        const fs::path path = root / "secrets.json";
        ASSERT_TRUE(engine::Files::WriteText(path, text));
        setenv("THREEMATCH_SECRETS", path.c_str(), 1);
    }

    // Stores the bytes unchanged, which lets a test plant a damaged archive or plain text where an
    // archive is expected. Parent folders are made on the way.
    void PutResource(const std::string& path, const std::string& bytes)
    {
        const fs::path target = root / "res" / path;
        ASSERT_TRUE(engine::Files::CreateFolders(target.parent_path()));
        ASSERT_TRUE(engine::Files::WriteBytes(target, bytes));
    }

    // Packs the text as an archive with one entry and puts it at the resource path. The entry is
    // called entry.txt for stages and tables alike, so loading cannot depend on the entry's name.
    void PutZipped(const std::string& path, const std::string& text, const std::string& password = TestPassword)
    {
        std::optional<std::string> archive = engine::Zip::WriteSingle("entry.txt", text, password);
        ASSERT_TRUE(archive);
        PutResource(path, *archive);
    }

    // Looks for a fragment in the lines caught so far, so tests need not repeat whole messages.
    // Lines pile up until a test clears them.
    bool Logged(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // A stage with values in several kinds of member, so that comparing it after a round trip
    // means something. The belt on panel 10 carries its own data as text inside the panel record,
    // which covers the nested form as well.
    static Stage PlayableStage()
    {
        Stage s;
        s.appearColor = {true, true, true, true, false, false};
        // One entry for each cell of the nine by nine board.
        s.colors.assign(81, ColorType::Rnd);
        s.limit_Move = 20;
        s.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 15}};
        s.panels[10].listinfo = {PanelData{PanelType::ConveyerBelt, 1, 0,
                                           ConveyerBeltInfo{ConveyerBeltType::Start, ConveyerBeltDir::Left,
                                                            ConveyerBeltDir::Right, 10}.ToText()}};
        return s;
    }

    fs::path root;
    fs::path previousRoot;
    // Empty means the variable was not set at all, which TearDown restores with unsetenv rather
    // than with an empty value.
    std::optional<std::string> previousSecrets;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(DataManagerTest, LoadStageReadsThePackedResource)
{
    const Stage stage = PlayableStage();
    PutZipped("Data/Stage/1", DataManager::Serialize(stage));
    // The three leading bytes are the UTF-8 byte-order mark.
    PutZipped("Data/Stage/12", "\xEF\xBB\xBF" + DataManager::Serialize(stage, true));

    std::optional<Stage> loaded = DataManager::LoadStage(1, 0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, stage);
    // The set is not part of the path; a byte-order mark is dropped.
    std::optional<Stage> twelve = DataManager::LoadStage(12, 3);
    ASSERT_TRUE(twelve);
    EXPECT_EQ(*twelve, stage);
    // A successful load must stay silent, the one with the mark included.
    EXPECT_TRUE(lines.empty());
}

// Runs one table of broken inputs through LoadStage. Each must give an empty optional instead of
// throwing, and a log line that tells the cause.
TEST_F(DataManagerTest, EveryFaultGivesNoneAndALogLine)
{
    const std::string good = DataManager::Serialize(PlayableStage());
    nlohmann::json shortItems = nlohmann::json::parse(good);
    // One of the 81 items goes, hence the 80 in the expected message.
    shortItems["items"].erase(shortItems["items"].begin());
    nlohmann::json badName = nlohmann::json::parse(good);
    badName["colors"][40] = "Pink";
    std::string truncated = *engine::Zip::WriteSingle("entry.txt", good, TestPassword);
    // A zip archive keeps its directory at the end, so cutting off the second half loses it.
    truncated.resize(truncated.size() / 2);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    };
    // The last two cases spoil the secrets after earlier cases have used them with success. They
    // pass only if the password is looked up again on each load, not remembered from the first
    // one.
    const std::vector<Case> cases = {
        {"missing resource", [] {}, "resource not found: Data/Stage/1"},
        {"wrong password", [&] { PutZipped("Data/Stage/1", good, "another password"); }, "cannot open the archive"},
        {"truncated archive", [&] { PutResource("Data/Stage/1", truncated); }, "cannot open the archive"},
        {"not an archive", [&] { PutResource("Data/Stage/1", good); }, "cannot open the archive"},
        {"bad JSON", [&] { PutZipped("Data/Stage/1", "{\"items\": [\"Normal\",, }"); }, "Data/Stage/1 refused"},
        {"JSON that is no object", [&] { PutZipped("Data/Stage/1", "[1, 2]"); }, "expected an object"},
        {"short items array", [&] { PutZipped("Data/Stage/1", shortItems.dump()); }, "items has 80 entries"},
        {"unknown colour name", [&] { PutZipped("Data/Stage/1", badName.dump()); }, "colors[40]"},
        {"no secrets file", [&] { PutZipped("Data/Stage/1", good); unsetenv("THREEMATCH_SECRETS"); }, "THREEMATCH_SECRETS is not set"},
        {"secrets without password", [&] { PutZipped("Data/Stage/1", good); WriteSecrets("{\"other\": \"x\"}"); }, "no zip password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case: its resource, its secrets and its log lines. Without clearing
        // the lines, a message from an earlier case could satisfy the check of this one.
        fs::remove_all(root / "res" / "Data");
        WriteSecrets("{\"zip_password\": \"" + TestPassword + "\"}");
        lines.clear();
        c.arrange();
        EXPECT_EQ(DataManager::LoadStage(1, 0), std::nullopt);
        EXPECT_TRUE(Logged(c.logged)) << (lines.empty() ? "no line" : lines.back());
    }
}

// Both tables take a set number, yet the resource path has none: set 4 reads the same file that is
// written here without a set.
TEST_F(DataManagerTest, ProbabilityTablesLoadAndAFailedTreeTableSaysSo)
{
    MysteryData mystery;
    mystery.List_Prob[0].assign(21, 1);
    S_TreeData tree;
    tree.List_Prob[2].assign(15, 3);
    PutZipped("Data/Stage/Item/MysteryData", DataManager::Serialize(mystery));
    PutZipped("Data/Stage/Item/S_TreeData", DataManager::Serialize(tree));

    std::optional<MysteryData> m = DataManager::LoadMysteryData(0);
    ASSERT_TRUE(m);
    m->InitTotal();
    // With 21 weights of 1 the total is 21. Only nine of those entries count towards the item-only
    // total, which gives 9.
    EXPECT_EQ(m->total[0], 21);
    EXPECT_EQ(m->totalonlyItem[0], 9);
    std::optional<S_TreeData> t = DataManager::LoadSTreeData(4);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->List_Prob, tree.List_Prob);

    // Overwrites the good table with a single row. The next load must see the new bytes and refuse
    // them, logging both a general line and the exact reason.
    PutZipped("Data/Stage/Item/S_TreeData", R"({"List_Prob": [[1, 2]]})");
    EXPECT_EQ(DataManager::LoadSTreeData(0), std::nullopt);
    EXPECT_TRUE(Logged("S_TreeData.txt not exist"));
    EXPECT_TRUE(Logged("List_Prob has 1 rows"));
}

// Set numbers become folder letters: 0 is A, 1 is B and 2 is C. Tables go to an Item folder below
// the letter.
TEST_F(DataManagerTest, EditorFilesGoUnderTheSetLetter)
{
    const std::string previous = DataManager::Path_Stage;
    // The path ends in a backslash, and the files must still land in real nested folders on a
    // system that separates with slashes.
    DataManager::Path_Stage = (root / "Stage").string() + "\\";
    const Stage stage = PlayableStage();
    EXPECT_TRUE(DataManager::SaveStage(12, stage, 1));
    EXPECT_TRUE(DataManager::SaveStage(3, stage, 0));
    EXPECT_TRUE(DataManager::SaveMysteryData(MysteryData(), 0));
    EXPECT_TRUE(DataManager::SaveSTreeData(S_TreeData(), 2));
    EXPECT_TRUE(fs::exists(root / "Stage" / "B" / "12.txt"));
    EXPECT_TRUE(fs::exists(root / "Stage" / "A" / "3.txt"));
    EXPECT_TRUE(fs::exists(root / "Stage" / "A" / "Item" / "MysteryData.txt"));
    EXPECT_TRUE(fs::exists(root / "Stage" / "C" / "Item" / "S_TreeData.txt"));
    EXPECT_EQ(DataManager::LoadFromFile<Stage>(DataManager::StageFilePath(12, 1)), stage);
    // Stage 13 was never saved, so reading it gives none.
    EXPECT_EQ(DataManager::LoadFromFile<Stage>(DataManager::StageFilePath(13, 1)), std::nullopt);
    DataManager::Path_Stage = previous;
}

TEST(ZipManager, PasswordIsTheHexOfItsUtf16Bytes)
{
    // The letter w is 0x77, and UTF-16 with the low byte first makes it 77 00. Four letters
    // therefore give sixteen digits.
    EXPECT_EQ(ZipManager::PasswordCode("word"), "77006F0072006400");
    EXPECT_EQ(ZipManager::DecodePassword("77006F0072006400"), "word");
    // An odd trailing digit is ignored; lower case is fine.
    EXPECT_EQ(ZipManager::DecodePassword("77006f00720064007"), "word");
    EXPECT_EQ(ZipManager::DecodePassword("7700zz00"), std::nullopt);
    // The accented letter fits one UTF-16 unit, while the last character lies above U+FFFF and
    // needs a surrogate pair, so both widths are covered.
    const std::string accented = "caf\xC3\xA9 \xF0\x9F\x8D\xB0";
    EXPECT_EQ(ZipManager::DecodePassword(ZipManager::PasswordCode(accented)), accented);

    const std::string text(5000, 'x');
    std::optional<std::string> archive = engine::Zip::WriteSingle("a.txt", text, "word");
    ASSERT_TRUE(archive);
    EXPECT_EQ(ZipManager::UnZipText(*archive, ZipManager::PasswordCode("word"), 1 << 20), text);
    // A wrong password and a code that is not hex both give none, never garbled text.
    EXPECT_EQ(ZipManager::UnZipText(*archive, ZipManager::PasswordCode("ward"), 1 << 20), std::nullopt);
    EXPECT_EQ(ZipManager::UnZipText(*archive, "not hex", 1 << 20), std::nullopt);
}

TEST_F(DataManagerTest, ZipPacksOneFileUnderItsBareName)
{
    // The in and out folders do not exist yet, so writing the source and packing the target must
    // each create their folder.
    const std::string source = (root / "in" / "notes.txt").string();
    ASSERT_TRUE(JFileMgr::File_Create_String(source, "\xEF\xBB\xBFline one\n"));
    const std::string target = (root / "out" / "notes.zip").string();
    EXPECT_TRUE(ZipManager::Zip(source, target, "word"));
    std::optional<std::string> bytes = JFileMgr::File_Read_Bytes(target);
    ASSERT_TRUE(bytes);
    // The text comes back without the byte-order mark that the source file starts with.
    EXPECT_EQ(ZipManager::UnZipText(*bytes, ZipManager::PasswordCode("word"), 1 << 20), "line one\n");
    EXPECT_FALSE(ZipManager::Zip((root / "in" / "missing.txt").string(), target, "word"));
}

// Uses no fixture, because that would replace the secrets and the resource root this test needs.
TEST(ShippedStages, EveryPackedStageLoads)
{
    if (!std::getenv("THREEMATCH_SECRETS"))
        GTEST_SKIP() << "the packed resources need the build's secrets file";
    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    DataManager::SetZipCode(std::nullopt);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        std::optional<Stage> stage = DataManager::LoadStage(n, 0);
        ASSERT_TRUE(stage);
        EXPECT_FALSE(stage->missionInfo.empty());
        EXPECT_GT(stage->limit_Move, 0);
    }
    std::optional<Stage> first = DataManager::LoadStage(1, 0);
    EXPECT_EQ(std::count(first->appearColor.begin(), first->appearColor.end(), true), 4);
    std::optional<MysteryData> mystery = DataManager::LoadMysteryData(0);
    std::optional<S_TreeData> tree = DataManager::LoadSTreeData(0);
    ASSERT_TRUE(mystery && tree);
    // The totals are worked out from the loaded rows by InitTotal, so it has to run before they
    // are read.
    mystery->InitTotal();
    tree->InitTotal();
    for (int total : mystery->total)
        EXPECT_GT(total, 0);
    for (int total : tree->total)
        EXPECT_GT(total, 0);
    engine::Resources::SetRoot(previous);
}

TEST_F(DataManagerTest, RecordsKeptInTheEncryptedStore)
{
    SecurityPlayerPrefs::Init(SecurityPlayerPrefs::Secrets{"key pass", "value pass", "salt"}, root / "store.prefs");
    // Info lines are switched on too, so the silence checked below covers more than errors.
    Util::Debug::bLog = true;
    engine::Log::SetEnabled(engine::Log::Level::Info, true);

    const Stage stage = PlayableStage();
    DataManager::SaveToPlayerPrefs("stage_copy", stage);
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("stage_copy"), stage);
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("never_written"), std::nullopt);
    // A stored "-1" counts as no record and, like a missing key, gives none without a log line.
    SecurityPlayerPrefs::SetString("minus_one", "-1");
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("minus_one"), std::nullopt);
    EXPECT_TRUE(lines.empty());

    // This is valid JSON with a wrong member type, so unlike the two cases above it is logged as
    // an error under its key.
    SecurityPlayerPrefs::SetString("garbage", "{\"limit_Move\": \"many\"}");
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("garbage"), std::nullopt);
    EXPECT_TRUE(Logged("error Load Data garbage"));

    // TearDown does not reset this flag or close the store, so both are done here.
    Util::Debug::bLog = false;
    SecurityPlayerPrefs::Shutdown();
}
