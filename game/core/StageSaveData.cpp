/*
 * Converts a stage's play record to and from JSON, rejecting values that would not fit an int.
 * Reading starts from a default record, so absent names keep their defaults, while a wrong type or
 * range throws.
 */
#include "game/core/StageSaveData.h"

#include <cstdint>
#include <stdexcept>

void StageSaveData::Init()
{
    // Only these three are reset; the Total counters keep their values.
    BestScore = 0;
    BestStartCnt = 0;
    FailCount = 0;
}

void to_json(nlohmann::ordered_json& j, const StageSaveData& record)
{
    j = nlohmann::ordered_json{
        {"BestScore", record.BestScore},         {"BestStartCnt", record.BestStartCnt},
        {"FailCount", record.FailCount},         {"TotalPlayCnt", record.TotalPlayCnt},
        {"TotalClearCnt", record.TotalClearCnt}, {"TotalFailCnt", record.TotalFailCnt},
    };
}

namespace {

void ReadInt(const nlohmann::json& j, const char* name, int& out)
{
    auto it = j.find(name);
    if (it == j.end())
        return;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string(name) + " is not a whole number");
    // Large unsigned values are caught before the signed conversion, where 18446744073709551615
    // would turn into -1 and pass the range test.
    const bool tooBig = it->is_number_unsigned() && it->get<unsigned long long>() > INT32_MAX;
    const auto value = tooBig ? 0 : it->get<long long>();
    if (tooBig || value < INT32_MIN || value > INT32_MAX)
        throw std::runtime_error(std::string(name) + " is out of range");
    out = static_cast<int>(value);
}

} // namespace

void from_json(const nlohmann::json& j, StageSaveData& record)
{
    if (!j.is_object())
        throw std::runtime_error("stage record is not an object");
    // Clears whatever the caller's record held, so no old value survives for a name missing from
    // the JSON.
    record = StageSaveData();
    ReadInt(j, "BestScore", record.BestScore);
    ReadInt(j, "BestStartCnt", record.BestStartCnt);
    ReadInt(j, "FailCount", record.FailCount);
    ReadInt(j, "TotalPlayCnt", record.TotalPlayCnt);
    ReadInt(j, "TotalClearCnt", record.TotalClearCnt);
    ReadInt(j, "TotalFailCnt", record.TotalFailCnt);
}
