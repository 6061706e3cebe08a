// pack RES_DIR STAGES_DIR TABLES_DIR
//
// Turns assets/stages/N.json into RES_DIR/Data/Stage/N (the level editor's file A/N.txt of
// data set A, when there is one, in its place), the two probability
// files under stages/Item/ into RES_DIR/Data/Stage/Item/NAME, and
// assets/tables/NAME.txt into RES_DIR/Table/NAME: one zip each, protected by
// the zip_password of the secrets file named by THREEMATCH_SECRETS. Stages and
// probability files go through the game's own load checks first, so a bad
// stage stops the build instead of the game.

#include "game/core/DataManager.h"

#include "engine/io/Files.h"
#include "engine/io/SettingsFile.h"
#include "engine/io/Zip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One source file and the resource path it is packed to.
struct Job {
    fs::path source;
    std::string resource;
};

bool IsStageNumber(const std::string& stem)
{
    if (stem.empty() || stem.size() > 6 || stem[0] == '0')
        return false;
    for (char c : stem)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

template <typename T>
bool Check(const std::string& text, std::string& fault)
{
    return DataManager::Parse<T>(text, fault).has_value();
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "pack: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Fail("usage: pack RES_DIR STAGES_DIR TABLES_DIR");
    const fs::path resDir = argv[1];
    const fs::path stagesDir = argv[2];
    const fs::path tablesDir = argv[3];

    const char* secretsPath = std::getenv("THREEMATCH_SECRETS");
    if (!secretsPath || !*secretsPath)
        return Fail("THREEMATCH_SECRETS is not set; build through ./run, which creates the secrets file and sets it");
    std::optional<engine::SettingsFile> secrets = engine::SettingsFile::Load(secretsPath);
    if (!secrets)
        return Fail(std::string("cannot read the secrets file ") + secretsPath);
    std::optional<std::string> password = secrets->Get("zip_password");
    if (!password || password->empty())
        return Fail(std::string("the secrets file ") + secretsPath + " has no zip_password");

    std::vector<Job> jobs;
    for (const fs::path& file : FilesIn(stagesDir)) {
        const std::string stem = file.stem().string();
        if (file.extension() != ".json" || !IsStageNumber(stem))
            return Fail(file.string() + ": stage files are named N.json with N a stage number");
        jobs.push_back({file, DataManager::StageResourcePath(std::stoi(stem))});
    }
    // The editor saves set A as A/N.txt; a painted stage is packed in place of its N.json.
    for (const fs::path& file : FilesIn(stagesDir / "A")) {
        const std::string stem = file.stem().string();
        if (file.extension() != ".txt" || !IsStageNumber(stem))
            continue;
        const std::string resource = DataManager::StageResourcePath(std::stoi(stem));
        std::erase_if(jobs, [&](const Job& job) { return job.resource == resource; });
        jobs.push_back({file, resource});
    }
    for (const fs::path& file : FilesIn(stagesDir / "Item")) {
        const std::string name = file.filename().string();
        if (name == "MysteryData.json")
            jobs.push_back({file, DataManager::MysteryResourcePath});
        else if (name == "S_TreeData.json")
            jobs.push_back({file, DataManager::STreeResourcePath});
        else
            return Fail(file.string() + ": only MysteryData.json and S_TreeData.json belong in Item/");
    }
    for (const fs::path& file : FilesIn(tablesDir)) {
        // The folder's notes on the tables are not a table.
        if (file.filename() == "README.md")
            continue;
        if (file.extension() != ".txt")
            return Fail(file.string() + ": table files are named NAME.txt");
        jobs.push_back({file, "Table/" + file.stem().string()});
    }

    for (Job& job : jobs) {
        const bool table = job.resource.rfind("Table/", 0) == 0;
        const std::size_t bound = table ? DataManager::MaxTableBytes : DataManager::MaxRecordBytes;
        std::optional<std::string> text = engine::Files::ReadBytes(job.source, bound);
        if (!text)
            return Fail(job.source.string() + ": cannot be read or is larger than " + std::to_string(bound) + " bytes");
        std::string fault;
        bool sound = true;
        if (job.resource == DataManager::MysteryResourcePath)
            sound = Check<MysteryData>(*text, fault);
        else if (job.resource == DataManager::STreeResourcePath)
            sound = Check<S_TreeData>(*text, fault);
        else if (job.resource.rfind("Data/Stage/", 0) == 0)
            sound = Check<Stage>(*text, fault);
        else if (!engine::Files::IsValidUtf8(*text)) {
            sound = false;
            fault = "not UTF-8 text";
        }
        if (!sound)
            return Fail(job.source.string() + ": " + fault);

        std::optional<std::string> archive =
            engine::Zip::WriteSingle(job.source.filename().string(), *text, *password);
        if (!archive)
            return Fail(job.source.string() + ": could not be zipped");
        const fs::path target = resDir / job.resource;
        if (!engine::Files::CreateFolders(target.parent_path()) || !engine::Files::WriteAtomic(target, *archive))
            return Fail(target.string() + ": cannot be written");
    }
    std::printf("pack: %zu resources\n", jobs.size());
    return 0;
}
