#include "game/core/MysteryData.h"

#include "game/core/OutcomeWeights.h"
#include "game/core/RecordJson.h"
#include "game/core/SpawnEnums.h"

#include "engine/io/EnumNames.h"

namespace {

// Columns 0..4 and 16, 17, 18, 20 give a piece rather than a piece under a panel.
constexpr unsigned PlainItemColumns = 0x1Fu | 0x170000u;

// The stored members. The totals are worked out after loading, never stored.
constexpr auto Fields = [](auto& data, auto&& visit) { visit("List_Prob", data.List_Prob); };

} // namespace

MysteryData::MysteryData()
    : List_Prob(engine::EnumCount<MysterySettingType>(),
                std::vector<int>(static_cast<std::size_t>(MysteryItemType::Last), 0))
{
}

void MysteryData::InitTotal()
{
    total = OutcomeWeights::Totals(List_Prob);
    totalonlyItem = OutcomeWeights::Totals(List_Prob, PlainItemColumns);
}

std::optional<std::string> MysteryData::Validate() const
{
    return OutcomeWeights::Check(List_Prob, engine::EnumCount<MysterySettingType>());
}

void to_json(nlohmann::ordered_json& j, const MysteryData& data)
{
    RecordJson::WriteRecord(j, data, Fields);
}

void from_json(const nlohmann::json& j, MysteryData& data)
{
    RecordJson::ReadRecord(j, data, Fields);
}
