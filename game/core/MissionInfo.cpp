/*
 * Copies a mission member by member and hands RecordJson one shared visitor for both writing and
 * reading, so the two use the same names.
 */
#include "game/core/MissionInfo.h"

#include "game/core/RecordJson.h"

void MissionInfo::Copy(const MissionInfo& other)
{
    type = other.type;
    kind = other.kind;
    count = other.count;
}

namespace {

// The members in their stored order.
constexpr auto Fields = [](auto& mission, auto&& visit) {
    // A new member needs a line here and another in Copy.
    visit("type", mission.type);
    visit("kind", mission.kind);
    visit("count", mission.count);
};

} // namespace

void to_json(nlohmann::ordered_json& j, const MissionInfo& mission)
{
    RecordJson::WriteRecord(j, mission, Fields);
}

void from_json(const nlohmann::json& j, MissionInfo& mission)
{
    RecordJson::ReadRecord(j, mission, Fields);
}
