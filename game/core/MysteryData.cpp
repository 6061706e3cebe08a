#include "game/core/MysteryData.h"

#include "game/core/RecordJson.h"
#include "game/core/SpawnEnums.h"

#include "engine/io/EnumNames.h"

namespace {

// Columns 0..4 and 16, 17, 18, 20 give a piece rather than a piece under a panel.
constexpr unsigned PlainItemColumns = 0x1Fu | 0x170000u;

} // namespace

MysteryData::MysteryData()
    : List_Prob(engine::EnumCount<MysterySettingType>(),
                std::vector<int>(static_cast<std::size_t>(MysteryItemType::Last), 0))
{
}

void MysteryData::InitTotal()
{
    total.assign(List_Prob.size(), 0);
    totalonlyItem.assign(List_Prob.size(), 0);
    for (std::size_t row = 0; row < List_Prob.size(); ++row) {
        const std::vector<int>& weights = List_Prob[row];
        for (std::size_t column = 0; column < weights.size(); ++column) {
            total[row] += weights[column];
            if (column < 32 && (PlainItemColumns >> column) & 1u)
                totalonlyItem[row] += weights[column];
        }
    }
}

std::optional<std::string> MysteryData::Validate() const
{
    const std::size_t rows = engine::EnumCount<MysterySettingType>();
    if (List_Prob.size() != rows)
        return "List_Prob has " + std::to_string(List_Prob.size()) + " rows, expected " + std::to_string(rows);
    for (std::size_t row = 0; row < List_Prob.size(); ++row)
        for (int weight : List_Prob[row])
            if (weight < 0)
                return "List_Prob[" + std::to_string(row) + "] has a negative weight";
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& j, const MysteryData& data)
{
    j = nlohmann::ordered_json::object();
    RecordJson::Write(j, "List_Prob", data.List_Prob);
}

void from_json(const nlohmann::json& j, MysteryData& data)
{
    RecordJson::RequireObject(j);
    RecordJson::Read(j, "List_Prob", data.List_Prob);
}
