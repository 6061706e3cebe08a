/*
 * Runs the pack program as a separate process on a scratch folder of stages, tables and secrets,
 * then judges it by its exit status, its output and what it wrote. Each test puts its input files
 * in place, calls Pack, and for a good run points the game's resource root at the result and loads
 * it with the game's own loaders. The root and the zip code are shared by the whole process, so
 * the tests that set them put the old root back and clear the code at the end. The password in the
 * scratch secrets file has to match the one used for loading.
 */
#include "game/core/DataManager.h"
#include "game/core/ZipManager.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// status stays -1 when the process could not be started. Otherwise it is what pclose returns, a
// wait status and not a plain exit code, so it is fit for comparing with 0.
struct PackRun {
    int status;
    std::string output;
};

// Runs the packer built beside the resource folder, with its stderr caught.
PackRun Pack(const std::string& environment, const fs::path& res, const fs::path& stages, const fs::path& tables)
{
    const fs::path pack = fs::path(THREEMATCH_RES_DIR).parent_path() / "pack";
    // env sets or removes the variable for the child alone, leaving the test process as it was.
    // The single quotes keep a path with spaces in one piece.
    const std::string command = "env " + environment + " '" + pack.string() + "' '" + res.string() + "' '" +
                                stages.string() + "' '" + tables.string() + "' 2>&1";
    PackRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    // Reads until the pipe is at its end before pclose waits for the child, which could otherwise
    // block on a full pipe and never exit.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    run.status = pclose(pipe);
    return run;
}

class PackTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so the tests do not share files, and it is
        // emptied first because an earlier run may have left some behind.
        root = fs::path(THREEMATCH_TEST_OUT) / ("pack_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "stages" / "Item");
        fs::create_directories(root / "tables");
        secrets = root / "secrets.json";
        ASSERT_TRUE(engine::Files::WriteText(secrets, R"({"zip_password": "pack test"})"));
    }

    void Put(const fs::path& path, const std::string& text) { ASSERT_TRUE(engine::Files::WriteText(root / path, text)); }

    // Builds a stage text that differs in its colours alone. Four colours pass and two are
    // refused; the editor test further down shows that three are enough.
    static std::string StageWith(std::vector<bool> colours)
    {
        Stage s;
        s.appearColor = std::move(colours);
        s.limit_Move = 20;
        return DataManager::Serialize(s, true);
    }
    static std::string SoundStage() { return StageWith({true, true, true, true, false, false}); }
    static std::string TwoColourStage() { return StageWith({true, true, false, false, false, false}); }

    fs::path root;
    fs::path secrets;
};

} // namespace

TEST_F(PackTest, PacksStagesTablesAndProbabilityFilesTheGameCanOpen)
{
    Put("stages/1.json", SoundStage());
    Put("stages/12.json", SoundStage());
    Put("stages/Item/MysteryData.json", DataManager::Serialize(MysteryData()));
    Put("stages/Item/S_TreeData.json", DataManager::Serialize(S_TreeData()));
    Put("tables/Text.txt", "1|hello\n");
    // The secrets reach the packer as a file path in its environment, not as an argument.
    const PackRun run = Pack("THREEMATCH_SECRETS='" + secrets.string() + "'", root / "res", root / "stages", root / "tables");
    ASSERT_EQ(run.status, 0) << run.output;

    for (const char* path : {"Data/Stage/1", "Data/Stage/12", "Data/Stage/Item/MysteryData",
                             "Data/Stage/Item/S_TreeData", "Table/Text"})
        EXPECT_TRUE(fs::is_regular_file(root / "res" / path)) << path;

    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root / "res");
    DataManager::SetZipCode(ZipManager::PasswordCode("pack test"));
    EXPECT_TRUE(DataManager::LoadStage(12, 0));
    EXPECT_TRUE(DataManager::LoadMysteryData(0));
    std::optional<std::string> table = engine::Resources::ReadBytes("Table/Text");
    ASSERT_TRUE(table);
    // Opens the table by hand with the same password, with an upper limit of 1 << 20 bytes
    // (1,048,576) on the unpacked text.
    EXPECT_EQ(ZipManager::UnZipText(*table, ZipManager::PasswordCode("pack test"), 1 << 20), "1|hello\n");
    DataManager::SetZipCode(std::nullopt);
    engine::Resources::SetRoot(previous);
}

TEST_F(PackTest, StopsWithAClearMessage)
{
    // message is a fragment that must appear somewhere in the output, so the wording around it may
    // change without breaking the test.
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        bool withSecrets;
        const char* message;
    };
    const Case cases[] = {
        {"bad stage", "stages/3.json", R"({"items": ["Normal"], "appearColor": [true,false,false,false,false,false]})", true,
         "3.json: items has 1 entries, expected 81"},
        {"two colours", "stages/2.json", TwoColourStage(), true, "2.json: appearColor has 2 colours"},
        {"unknown name", "stages/4.json", R"({"colors": ["Teal"]})", true, "colors[0]"},
        {"not a stage name", "stages/first.json", SoundStage(), true, "stage files are named N.json"},
        {"bad probability file", "stages/Item/MysteryData.json", R"({"List_Prob": [[-1]]})", true, "MysteryData.json: List_Prob has 1 rows"},
        {"no secrets", "stages/1.json", SoundStage(), false, "THREEMATCH_SECRETS is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage folder starts empty in each round; a bad file left from the round before could
        // stop the packer with the wrong message.
        fs::remove_all(root / "stages");
        fs::create_directories(root / "stages" / "Item");
        Put(c.file, c.text);
        // Without secrets the variable is removed by -u and not just left unset here, since the
        // test process may have inherited one.
        const std::string environment =
            c.withSecrets ? "THREEMATCH_SECRETS='" + secrets.string() + "'" : std::string("-u THREEMATCH_SECRETS");
        const PackRun run = Pack(environment, root / "res", root / "stages", root / "tables");
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// A stage the editor saved (set A, A/N.txt) is packed in place of the N.json of that number,
// and alone when there is none.
TEST_F(PackTest, PacksTheEditorsStagesInPlaceOfTheirSources)
{
    Stage painted;
    painted.appearColor = {true, true, true, false, false, false};
    // The move limit tells the two sources apart: 33 comes from the editor's text and 20 from
    // SoundStage. Stage 1 has both files and stage 7 just the editor's, and both must load with
    // 33.
    painted.limit_Move = 33;
    Put("stages/1.json", SoundStage());
    fs::create_directories(root / "stages" / "A");
    Put("stages/A/1.txt", DataManager::Serialize(painted, true));
    Put("stages/A/7.txt", DataManager::Serialize(painted, true));
    Put("tables/Text.txt", "1|hello\n");
    const PackRun run = Pack("THREEMATCH_SECRETS='" + secrets.string() + "'", root / "res", root / "stages", root / "tables");
    ASSERT_EQ(run.status, 0) << run.output;

    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root / "res");
    DataManager::SetZipCode(ZipManager::PasswordCode("pack test"));
    for (int number : {1, 7}) {
        std::optional<Stage> packed = DataManager::LoadStage(number, 0);
        ASSERT_TRUE(packed) << number;
        EXPECT_EQ(packed->limit_Move, 33) << number;
    }
    DataManager::SetZipCode(std::nullopt);
    engine::Resources::SetRoot(previous);
}
