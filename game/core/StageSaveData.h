#pragma once

#include <nlohmann/json.hpp>

// What the game remembers of one stage, kept as JSON under "SSD_" + stage number.
class StageSaveData {
public:
    int BestScore = 0;
    int BestStartCnt = 0; // best stars 0..3
    int FailCount = 0;    // failures in a row; colours ease from 4 on
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;

    // Clears the best score, best stars and the failure run.
    void Init();

    bool operator==(const StageSaveData&) const = default;
};

// A member left out keeps its default; a member of the wrong type or a record that is not
// an object is refused with an exception (the loader turns it into "absent").
void to_json(nlohmann::ordered_json& j, const StageSaveData& record);
void from_json(const nlohmann::json& j, StageSaveData& record);
