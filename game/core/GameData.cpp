/*
 * Moves the player's progress between three forms: the fields in memory, the keys of the encrypted
 * store, and the JSON text of the cloud copy. LoadData_PlayerPrefs fills the fields from the
 * store, and SaveData_PlayerPrefs rebuilds the store from the fields after a cloud copy has
 * replaced them. Best stars live in three places that must agree: a JSON record per stage, the
 * BestStars cache, and the digit text BestStartData, where position p (from 0) belongs to stage p
 * + 1. A cloud copy goes through from_json, which checks all of it before one field of the target
 * changes.
 */
#include "game/core/GameData.h"

#include "game/core/DataManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

using Prefs = SecurityPlayerPrefs;

namespace {

// Goes straight to the engine's log, so these lines do not depend on the switches of Util::Debug.
void Report(const std::string& message)
{
    engine::Log::EngineError("progress: " + message);
}

// Options are stored as the integers 1 and 0; LoadData_PlayerPrefs reads them back by comparing
// with 1.
int Flag(bool value)
{
    return value ? 1 : 0;
}

// Best stars as stored in the digit text; anything but 0..3 is damage and counts as none.
int StarDigit(char c)
{
    // The characters '0' to '3' follow one another, so '2' - '0' gives 2, while '7' or 'x' gives
    // 0.
    return (c >= '0' && c <= '3') ? c - '0' : 0;
}

// Throws on a missing member instead of giving a default. DataManager::Parse catches the exception
// and hands its text on as the fault, so the message has to name the member.
const nlohmann::json& Member(const nlohmann::json& j, const char* name)
{
    auto it = j.find(name);
    if (it == j.end())
        throw std::runtime_error(std::string(name) + " is missing");
    return *it;
}

// A whole number from 0 to maximum; what names it in the fault.
int CountValue(const nlohmann::json& v, const std::string& what, int maximum)
{
    // A number with a fraction part, such as 3.0, is refused too, because the JSON library keeps
    // it as a floating-point value.
    if (!v.is_number_integer())
        throw std::runtime_error(what + " is not a whole number");
    // An unsigned value is compared as unsigned: read as signed, one above the signed maximum
    // would turn negative and be refused for the wrong reason or, after narrowing, pass as another
    // number. The signed branch is the one that catches negatives.
    if (v.is_number_unsigned() ? v.get<unsigned long long>() > static_cast<unsigned long long>(maximum)
                              : (v.get<long long>() < 0 || v.get<long long>() > maximum))
        throw std::runtime_error(what + " is out of range");
    return v.get<int>();
}

int Count(const nlohmann::json& j, const char* name, int maximum = INT32_MAX)
{
    return CountValue(Member(j, name), name, maximum);
}

bool Boolean(const nlohmann::json& j, const char* name)
{
    const auto& v = Member(j, name);
    // The cloud form holds real JSON booleans, so the 0 and 1 used by the store are refused here.
    if (!v.is_boolean())
        throw std::runtime_error(std::string(name) + " is not true or false");
    return v.get<bool>();
}

} // namespace

// The world-map list's stage wins over CurrentStage when the hook is set; SetBestStarCount uses
// the result to decide how many digits to write.
int GameData::StageListStage() const
{
    return StageListCurrentStage ? StageListCurrentStage() : CurrentStage;
}

int GameData::CoverCount() const
{
    // The covers array has three slots whatever the display reports.
    const int count = BoosterCoverCount ? BoosterCoverCount() : BoosterCount;
    return std::clamp(count, 0, BoosterCount);
}

void GameData::LoadData_PlayerPrefs(bool isGoogleSave)
{
    MyGold = Prefs::GetInt(StoreKeys::MyGold, 0);
    MyStar = Prefs::GetInt(StoreKeys::MyStar, 0);
    MyReservesGold = Prefs::GetInt(StoreKeys::MyReservesGold, 0);
    ExchangesStar = Prefs::GetInt(StoreKeys::ExchangesStar, 0);
    GamePlayFirst = Prefs::GetInt(StoreKeys::GamePalyFirst, 1) == 1;
    // Asked from the hook at load time; the stored Login key is not read here.
    LoginChk = SignedInState ? SignedInState() : false;
    AdsFreeChk = Prefs::GetInt(StoreKeys::addfreechk, 0) == 1;
    RateRecodeChk = Prefs::GetInt(StoreKeys::raterecodechk, 0) == 1;
    sharechk = Prefs::GetInt(StoreKeys::sharechk, 0) == 1;
    NowClearStageIndex = Prefs::GetInt(StoreKeys::GPGSclearstageindex, 0);
    NowMyStarIndex = Prefs::GetInt(StoreKeys::GPGSmystarindex, 0);
    NowComboIndex = Prefs::GetInt(StoreKeys::GPGScomboindex, 0);
    NowClearPointIndex = Prefs::GetInt(StoreKeys::GPGSclearpoint, 0);
    MyBestScore = Prefs::GetInt(StoreKeys::GPGSmybestscore, 0);
    Bg_Snd = Prefs::GetInt(StoreKeys::isBGM, 1) == 1;
    Effect_Snd = Prefs::GetInt(StoreKeys::isEffect, 1) == 1;
    Notification = Prefs::GetInt(StoreKeys::notification, 1);
    CurrentStage = Prefs::GetInt(StoreKeys::CurrentStage, 0);
    FreeRewardnowindex = Prefs::GetInt(StoreKeys::FreeRewardnowindex, 0);

    // The starting boosters of a new player.
    if (GamePlayFirst)
        for (int i = 0; i < BoosterCount; ++i)
            Prefs::SetInt(StoreKeys::MyItem + std::to_string(i), 2);

    // Read back after the starting boosters are stored, so a new player finds 2 of each here.
    // Clearing first keeps the list at three entries when the data is loaded again.
    MyItemCnt.clear();
    for (int i = 0; i < BoosterCount; ++i)
        MyItemCnt.push_back(Prefs::GetInt(StoreKeys::MyItem + std::to_string(i), 0));

    // Slots beyond CoverCount keep true: with a display of two covers, only slots 0 and 1 are read
    // from the store.
    CashItemCover = {true, true, true};
    for (int i = 0; i < CoverCount(); ++i)
        CashItemCover[i] = Prefs::GetBool(StoreKeys::ItemCovers + std::to_string(i), true);

    if (isGoogleSave) {
        // A counter past the last stage would mean millions of record reads for digits no stage has.
        const int last = std::min(CurrentStage, LastStage);
        // Each stage adds exactly one digit, clamped to 0..3, so positions stay in step. With
        // CurrentStage 3 and best stars 3, 0 and 2 the text becomes "302"; with CurrentStage 0 it
        // stays empty.
        BestStartData.clear();
        for (int stage = 1; stage <= last; ++stage)
            BestStartData += std::to_string(std::clamp(SSD_GetData(stage).BestStartCnt, 0, 3));
    } else {
        // The stored text "302" gives stage 1 three stars, stage 2 none and stage 3 two. The true
        // passed on matters: with false, SetBestStarCount would rebuild BestStartData while this
        // loop is still walking it. Stars already cached at a higher value stay, since that method
        // only raises them.
        BestStartData = Prefs::GetString(StoreKeys::BestStartData, "");
        for (size_t p = 0; p < BestStartData.size(); ++p)
            SetBestStarCount(static_cast<int>(p) + 1, StarDigit(BestStartData[p]), true);
    }
}

bool GameData::SaveData_PlayerPrefs()
{
    // The cloud copy replaces the progress, not what belongs to this device.
    std::vector<std::pair<std::string, std::string>> kept;
    // These values are copied before DeleteAll wipes the store. Keys that are absent or hold empty
    // text are skipped, so they stay absent afterwards.
    for (const auto& key : StoreKeys::DeviceLocal()) {
        std::string value = Prefs::GetString(key, "");
        if (!value.empty())
            kept.emplace_back(key, std::move(value));
    }
    Prefs::DeleteAll();
    for (const auto& [key, value] : kept)
        Prefs::SetString(key, value);

    // SetBestStarCount only raises a cached value, so without this clear a stage with three stars
    // here and one in the cloud copy would keep three in the cache while its record says one.
    BestStars.clear();
    for (size_t p = 0; p < BestStartData.size(); ++p) {
        const int stage = static_cast<int>(p) + 1;
        // Starts from a default record, because the digit text carries the stars and nothing else
        // about a stage.
        StageSaveData record;
        record.BestStartCnt = StarDigit(BestStartData[p]);
        SetBestStarCount(stage, record.BestStartCnt, true);
        SSD_Save(stage, record);
    }

    Prefs::SetString(StoreKeys::BestStartData, BestStartData);
    Prefs::SetInt(StoreKeys::MyGold, MyGold);
    Prefs::SetInt(StoreKeys::MyStar, MyStar);
    Prefs::SetInt(StoreKeys::MyReservesGold, MyReservesGold);
    Prefs::SetInt(StoreKeys::ExchangesStar, ExchangesStar);
    Prefs::SetInt(StoreKeys::GamePalyFirst, Flag(GamePlayFirst));
    Prefs::SetInt(StoreKeys::Login, Flag(LoginChk));
    Prefs::SetInt(StoreKeys::addfreechk, Flag(AdsFreeChk));
    Prefs::SetInt(StoreKeys::raterecodechk, Flag(RateRecodeChk));
    Prefs::SetInt(StoreKeys::sharechk, Flag(sharechk));
    Prefs::SetInt(StoreKeys::GPGSclearstageindex, NowClearStageIndex);
    Prefs::SetInt(StoreKeys::GPGSmystarindex, NowMyStarIndex);
    Prefs::SetInt(StoreKeys::GPGScomboindex, NowComboIndex);
    Prefs::SetInt(StoreKeys::GPGSclearpoint, NowClearPointIndex);
    Prefs::SetInt(StoreKeys::GPGSmybestscore, MyBestScore);
    Prefs::SetInt(StoreKeys::isBGM, Flag(Bg_Snd));
    Prefs::SetInt(StoreKeys::notification, Notification);
    Prefs::SetInt(StoreKeys::isEffect, Flag(Effect_Snd));
    Prefs::SetInt(StoreKeys::CurrentStage, CurrentStage);
    Prefs::SetInt(StoreKeys::FreeRewardnowindex, FreeRewardnowindex);
    // A list shorter than three is filled up with 0, so every booster key exists after the
    // rewrite.
    for (int i = 0; i < BoosterCount; ++i)
        Prefs::SetInt(StoreKeys::MyItem + std::to_string(i), i < static_cast<int>(MyItemCnt.size()) ? MyItemCnt[i] : 0);
    for (int i = 0; i < CoverCount(); ++i)
        Prefs::SetBool(StoreKeys::ItemCovers + std::to_string(i), CashItemCover[i]);
    // The calls above change the store in memory; this one writes it out. On failure the fields
    // and the store's values stay as they are, so a later Save can still write them.
    if (Prefs::Save())
        return true;
    Report("the cloud copy is in memory but could not be written; the next save tries again");
    return false;
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) const
{
    // The key is the prefix followed by the stage number, such as "SSD_12" for stage 12. SSD_Save
    // builds it the same way, and the two must stay alike.
    return DataManager::LoadFromPlayerPrefs<StageSaveData>(sd_key + std::to_string(stage));
}

StageSaveData GameData::SSD_GetData(int stage) const
{
    // An absent record and an unreadable one look the same to the caller: both come back with
    // default values.
    return SSD_Load(stage).value_or(StageSaveData());
}

void GameData::SSD_Save(int stage, const StageSaveData& sd) const
{
    DataManager::SaveToPlayerPrefs(sd_key + std::to_string(stage), sd);
}

// The pointer to member picks the counter, so the three public methods share one read, add and
// store. A stage without a record counts from zero: the first call stores 1 and returns 1.
int GameData::SSD_CountPlus(int stage, int StageSaveData::*counter) const
{
    StageSaveData record = SSD_GetData(stage);
    ++(record.*counter);
    SSD_Save(stage, record);
    return record.*counter;
}

int GameData::SSD_TotalPlayCnt_Plus(int stage)
{
    return SSD_CountPlus(stage, &StageSaveData::TotalPlayCnt);
}

int GameData::SSD_TotalClearCnt_Plus(int stage)
{
    return SSD_CountPlus(stage, &StageSaveData::TotalClearCnt);
}

int GameData::SSD_TotalFailCnt_Plus(int stage)
{
    return SSD_CountPlus(stage, &StageSaveData::TotalFailCnt);
}

int GameData::GetBestStarCount(int stage)
{
    auto it = BestStars.find(stage);
    if (it != BestStars.end())
        return it->second;
    // A stage without a record is cached as 0. From then on the cache answers, so a change made
    // through SSD_Save alone does not show here; new stars have to go through SetBestStarCount as
    // well.
    const int stars = SSD_GetData(stage).BestStartCnt;
    BestStars[stage] = stars;
    return stars;
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad)
{
    auto it = BestStars.find(stage);
    if (it == BestStars.end())
        BestStars[stage] = starCount;
    else if (it->second < starCount)
        it->second = starCount;
    // Loads stop at the cache; they handle the digit text themselves.
    if (isGoogleLoad)
        return;

    std::string text;
    // The text runs one stage past the current one: with current stage 4 it has five digits.
    // Because a digit's position is its stage, no stage may be left out, so one missing from the
    // cache is read from its record, or counts as 0, and is cached on the way.
    const int last = StageListStage() + 1;
    for (int key = 1; key <= last; ++key) {
        auto found = BestStars.find(key);
        if (found == BestStars.end())
            found = BestStars.emplace(key, SSD_GetData(key).BestStartCnt).first;
        // One digit per stage: a value past 3 would shift every later stage's digit.
        text += std::to_string(std::clamp(found->second, 0, 3));
    }
    BestStartData = text;
    Prefs::SetString(StoreKeys::BestStartData, BestStartData);
}

std::string GameData::ToCloudJson() const
{
    return DataManager::Serialize(*this);
}

std::optional<GameData> GameData::FromCloudJson(std::string_view text, std::string& fault)
{
    // GameData has no Validate, so from_json makes all the checks on the content; the size limit
    // is applied to the text before that.
    auto data = DataManager::Parse<GameData>(text, fault, DataManager::MaxStoredRecordBytes);
    if (!data)
        Report("cloud copy refused: " + fault);
    return data;
}

// from_json demands every name listed here, so a member added, renamed or removed has to change in
// both functions. Cloud copies written before such an addition lack the new member and are then
// refused.
void to_json(nlohmann::ordered_json& j, const GameData& data)
{
    j = nlohmann::ordered_json{
        {"BestStartData", data.BestStartData},
        {"MyGold", data.MyGold},
        {"MyStar", data.MyStar},
        {"MyReservesGold", data.MyReservesGold},
        {"ExchangesStar", data.ExchangesStar},
        {"GamePlayFirst", data.GamePlayFirst},
        {"MyItemCnt", data.MyItemCnt},
        {"LoginChk", data.LoginChk},
        {"AdsFreeChk", data.AdsFreeChk},
        {"RateRecodeChk", data.RateRecodeChk},
        {"sharechk", data.sharechk},
        {"NowClearStageIndex", data.NowClearStageIndex},
        {"NowMyStarIndex", data.NowMyStarIndex},
        {"NowComboIndex", data.NowComboIndex},
        {"NowClearPointIndex", data.NowClearPointIndex},
        {"MyBestScore", data.MyBestScore},
        {"Bg_Snd", data.Bg_Snd},
        {"Effect_Snd", data.Effect_Snd},
        {"Notification", data.Notification},
        {"CurrentStage", data.CurrentStage},
        {"FreeRewardnowindex", data.FreeRewardnowindex},
        {"CashItemCover", data.CashItemCover},
    };
}

void from_json(const nlohmann::json& j, GameData& data)
{
    if (!j.is_object())
        throw std::runtime_error("cloud copy is not an object");
    // Filled in place of data, so a throw halfway leaves the caller's object as it was.
    GameData read;

    // Text or null is accepted, and null reads as no stars at all; the member itself must still be
    // present.
    const auto& stars = Member(j, "BestStartData");
    if (stars.is_string())
        read.BestStartData = stars.get<std::string>();
    else if (!stars.is_null())
        throw std::runtime_error("BestStartData is not text");
    // One digit per stage, so 300 characters is the most that can belong to real stages.
    if (read.BestStartData.size() > static_cast<size_t>(GameData::LastStage))
        throw std::runtime_error("BestStartData is longer than the stages");
    if (read.BestStartData.find_first_not_of("0123") != std::string::npos)
        throw std::runtime_error("BestStartData holds a digit outside 0 to 3");

    read.MyGold = Count(j, "MyGold");
    read.MyStar = Count(j, "MyStar");
    // This amount has its own ceiling of 4000; the other amounts may go up to the largest int.
    read.MyReservesGold = Count(j, "MyReservesGold", 4000);
    read.ExchangesStar = Count(j, "ExchangesStar");
    read.GamePlayFirst = Boolean(j, "GamePlayFirst");

    // The size is checked before the entries are read: readers index boosters 0 to 2, so a shorter
    // or longer list is refused, not padded.
    const auto& items = Member(j, "MyItemCnt");
    if (!items.is_array() || items.size() != GameData::BoosterCount)
        throw std::runtime_error("MyItemCnt is not a list of three");
    for (size_t i = 0; i < items.size(); ++i)
        read.MyItemCnt.push_back(CountValue(items[i], "MyItemCnt[" + std::to_string(i) + "]", INT32_MAX));

    read.LoginChk = Boolean(j, "LoginChk");
    read.AdsFreeChk = Boolean(j, "AdsFreeChk");
    read.RateRecodeChk = Boolean(j, "RateRecodeChk");
    read.sharechk = Boolean(j, "sharechk");
    read.NowClearStageIndex = Count(j, "NowClearStageIndex");
    read.NowMyStarIndex = Count(j, "NowMyStarIndex");
    read.NowComboIndex = Count(j, "NowComboIndex");
    read.NowClearPointIndex = Count(j, "NowClearPointIndex");
    read.MyBestScore = Count(j, "MyBestScore");
    read.Bg_Snd = Boolean(j, "Bg_Snd");
    read.Effect_Snd = Boolean(j, "Effect_Snd");
    // Kept as an integer, but only 0 and 1 pass.
    read.Notification = Count(j, "Notification", 1);
    read.CurrentStage = Count(j, "CurrentStage", GameData::LastStage);
    read.FreeRewardnowindex = Count(j, "FreeRewardnowindex");

    const auto& covers = Member(j, "CashItemCover");
    if (!covers.is_array() || covers.size() != GameData::BoosterCount)
        throw std::runtime_error("CashItemCover is not a list of three");
    for (size_t i = 0; i < covers.size(); ++i) {
        if (!covers[i].is_boolean())
            throw std::runtime_error("CashItemCover[" + std::to_string(i) + "] is not true or false");
        read.CashItemCover[i] = covers[i].get<bool>();
    }
    // Reached only when every member has passed.
    data = std::move(read);
}
