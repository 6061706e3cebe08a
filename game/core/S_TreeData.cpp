/*
 * Sizes the weight table from the enums, leaves summing and checking to OutcomeWeights, and reads
 * and writes it as JSON through one shared member list.
 */
#include "game/core/S_TreeData.h"

#include "game/core/OutcomeWeights.h"
#include "game/core/RecordJson.h"
#include "game/core/SpawnEnums.h"

#include "engine/io/EnumNames.h"

S_TreeData::S_TreeData()
    : List_Prob(engine::EnumCount<S_TreeSettingType>(),
                std::vector<int>(static_cast<std::size_t>(S_TreeItemType::Last), 0))
{
}

// Loading does not fill total, so call this after List_Prob is read or changed.
void S_TreeData::InitTotal()
{
    total = OutcomeWeights::Totals(List_Prob);
}

std::optional<std::string> S_TreeData::Validate() const
{
    return OutcomeWeights::Check(List_Prob, engine::EnumCount<S_TreeSettingType>());
}

namespace {

// The stored members. The totals are worked out after loading, never stored.
constexpr auto Fields = [](auto& data, auto&& visit) { visit("List_Prob", data.List_Prob); };

} // namespace

void to_json(nlohmann::ordered_json& j, const S_TreeData& data)
{
    RecordJson::WriteRecord(j, data, Fields);
}

// A missing List_Prob leaves the table already in data untouched.
void from_json(const nlohmann::json& j, S_TreeData& data)
{
    RecordJson::ReadRecord(j, data, Fields);
}
