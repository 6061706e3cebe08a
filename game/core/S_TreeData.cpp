#include "game/core/S_TreeData.h"

#include "game/core/RecordJson.h"
#include "game/core/SpawnEnums.h"

#include "engine/io/EnumNames.h"

S_TreeData::S_TreeData()
    : List_Prob(engine::EnumCount<S_TreeSettingType>(),
                std::vector<int>(static_cast<std::size_t>(S_TreeItemType::Last), 0))
{
}

void S_TreeData::InitTotal()
{
    total.assign(List_Prob.size(), 0);
    for (std::size_t row = 0; row < List_Prob.size(); ++row)
        for (int weight : List_Prob[row])
            total[row] += weight;
}

std::optional<std::string> S_TreeData::Validate() const
{
    const std::size_t rows = engine::EnumCount<S_TreeSettingType>();
    if (List_Prob.size() != rows)
        return "List_Prob has " + std::to_string(List_Prob.size()) + " rows, expected " + std::to_string(rows);
    for (std::size_t row = 0; row < List_Prob.size(); ++row)
        for (int weight : List_Prob[row])
            if (weight < 0)
                return "List_Prob[" + std::to_string(row) + "] has a negative weight";
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& j, const S_TreeData& data)
{
    j = nlohmann::ordered_json::object();
    RecordJson::Write(j, "List_Prob", data.List_Prob);
}

void from_json(const nlohmann::json& j, S_TreeData& data)
{
    RecordJson::RequireObject(j);
    RecordJson::Read(j, "List_Prob", data.List_Prob);
}
