#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Weights of what a mystery piece turns into: one row per MysterySettingType,
// one column per MysteryItemType outcome.
class MysteryData {
public:
    std::vector<std::vector<int>> List_Prob;
    // Per row, the sum of all weights; filled by InitTotal, not stored.
    std::vector<int> total;
    // Per row, the sum of the weights that yield a plain piece; filled by InitTotal, not stored.
    std::vector<int> totalonlyItem;

    // Ten rows of 21 zero weights.
    MysteryData();

    // Fills total and totalonlyItem from List_Prob.
    void InitTotal();

    // Why the table cannot be used (a row missing per setting, a negative
    // weight, a row total past the int range); none when it is sound.
    std::optional<std::string> Validate() const;

    bool operator==(const MysteryData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const MysteryData& data);
void from_json(const nlohmann::json& j, MysteryData& data);
