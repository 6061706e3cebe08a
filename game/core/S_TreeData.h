#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Weights of what a cleared tree panel releases: one row per S_TreeSettingType,
// one column per S_TreeItemType outcome.
class S_TreeData {
public:
    std::vector<std::vector<int>> List_Prob;
    // Per row, the sum of its weights; filled by InitTotal, not stored.
    std::vector<int> total;

    // Five rows of 15 zero weights.
    S_TreeData();

    // Fills total from List_Prob.
    void InitTotal();

    // Why the table cannot be used (a row missing per setting, a negative
    // weight, a row total past the int range); none when it is sound.
    std::optional<std::string> Validate() const;

    bool operator==(const S_TreeData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const S_TreeData& data);
void from_json(const nlohmann::json& j, S_TreeData& data);
