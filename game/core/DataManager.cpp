/*
 * Loads stages and item tables from zipped resources and saves them as files in per-set folders. A
 * single in-memory slot can hold a stage handed over for play: SetPlayStage fills it, LoadStage
 * prefers it to the archive, and TakePlayStage empties it. Opening an archive goes through
 * UnzipResource, which gets its code from ZipCode, either from the override or from the secrets
 * file.
 */
#include "game/core/DataManager.h"

#include "engine/io/SettingsFile.h"

#include <cstdlib>

namespace {

// A static inside a function is built on first use, so the override can be set at any point during
// start-up.
std::optional<std::string>& OverriddenZipCode()
{
    static std::optional<std::string> code;
    return code;
}

} // namespace

std::string DataManager::StageResourcePath(int stage)
{
    return "Data/Stage/" + std::to_string(stage);
}

namespace {

// Stage and set identify the handed-over stage, and csd holds its contents.
struct PlayStage {
    int stage = 0;
    int set = 0;
    Stage csd;
};

std::optional<PlayStage>& HandedStage()
{
    static std::optional<PlayStage> handed;
    return handed;
}

} // namespace

std::optional<Stage> DataManager::LoadStage(int stage, int /*set*/)
{
    // Only the stage number is compared, not the set. The caller gets a copy, so the slot stays
    // filled for TakePlayStage.
    if (const std::optional<PlayStage>& handed = HandedStage(); handed && handed->stage == stage)
        return handed->csd;
    return LoadFromResourceZip<Stage>(StageResourcePath(stage));
}

void DataManager::SetPlayStage(int stage, int set, const Stage& csd)
{
    // Replaces whatever was handed over before, taken or not.
    HandedStage() = PlayStage{stage, set, csd};
}

std::optional<int> DataManager::PlayStageNumber()
{
    const std::optional<PlayStage>& handed = HandedStage();
    return handed ? std::optional<int>(handed->stage) : std::nullopt;
}

std::optional<Stage> DataManager::TakePlayStage(int stage, int set)
{
    std::optional<PlayStage>& handed = HandedStage();
    // Here the set must match too, and a mismatch leaves the slot as it was.
    if (!handed || handed->stage != stage || handed->set != set)
        return std::nullopt;
    std::optional<Stage> csd = std::move(handed->csd);
    // The contents were just moved out, so the slot must be emptied; a second take returns none
    // and LoadStage goes back to the archive.
    handed.reset();
    return csd;
}

std::optional<MysteryData> DataManager::LoadMysteryData(int /*set*/)
{
    return LoadFromResourceZip<MysteryData>(MysteryResourcePath);
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int /*set*/)
{
    std::optional<S_TreeData> data = LoadFromResourceZip<S_TreeData>(STreeResourcePath);
    if (!data)
        Util::Debug::LogError("S_TreeData.txt not exist");
    return data;
}

std::string DataManager::SetFolder(int set)
{
    // Set 0 becomes folder A, set 2 folder C; sets 0 to 25 cover the letters A to Z.
    return Path_Stage + static_cast<char>('A' + set) + "/";
}

std::string DataManager::StageFilePath(int stage, int set)
{
    return SetFolder(set) + std::to_string(stage) + ".txt";
}

std::string DataManager::MysteryFilePath(int set)
{
    return SetFolder(set) + "Item/MysteryData.txt";
}

std::string DataManager::STreeFilePath(int set)
{
    return SetFolder(set) + "Item/S_TreeData.txt";
}

bool DataManager::SaveStage(int stage, const Stage& csd, int set)
{
    return SaveToFile(StageFilePath(stage, set), csd);
}

bool DataManager::SaveMysteryData(const MysteryData& info, int set)
{
    return SaveToFile(MysteryFilePath(set), info);
}

bool DataManager::SaveSTreeData(const S_TreeData& info, int set)
{
    return SaveToFile(STreeFilePath(set), info);
}

void DataManager::SetZipCode(std::optional<std::string> code)
{
    // Passing none drops the override, and ZipCode goes back to the secrets file.
    OverriddenZipCode() = std::move(code);
}

std::optional<std::string> DataManager::UnzipResource(const std::string& path, const std::string& bytes,
                                                      std::size_t maxBytes)
{
    std::optional<std::string> code = ZipCode();
    // Checked before unzipping, so a missing password is logged apart from a damaged archive.
    if (!code) {
        Util::Debug::LogError("no zip password to open " + path);
        return std::nullopt;
    }
    std::optional<std::string> text = ZipManager::UnZipText(bytes, *code, maxBytes);
    if (!text)
        Util::Debug::LogError("cannot open the archive of " + path + " (damaged, empty or wrong password)");
    return text;
}

// Read anew each time: a few hundred bytes, and a changed file is never missed.
std::optional<std::string> DataManager::ZipCode()
{
    // With an override set, neither the environment nor the secrets file is read.
    if (OverriddenZipCode())
        return OverriddenZipCode();
    const char* path = std::getenv("THREEMATCH_SECRETS");
    // An empty variable counts as unset.
    if (!path || !*path) {
        Util::Debug::LogError("THREEMATCH_SECRETS is not set; zipped resources cannot be opened");
        return std::nullopt;
    }
    std::optional<engine::SettingsFile> secrets = engine::SettingsFile::Load(path);
    if (!secrets)
        return std::nullopt;
    std::optional<std::string> password = secrets->Get("zip_password");
    if (!password) {
        Util::Debug::LogError("the secrets file has no zip_password");
        return std::nullopt;
    }
    // The file's password is converted here, while an override is returned as it stands and so
    // must already be in the converted form.
    return ZipManager::PasswordCode(*password);
}
