#include "game/core/MissionInfo.h"

#include "game/core/RecordJson.h"

void MissionInfo::Copy(const MissionInfo& other)
{
    type = other.type;
    kind = other.kind;
    count = other.count;
}

void to_json(nlohmann::ordered_json& j, const MissionInfo& mission)
{
    using RecordJson::Write;
    j = nlohmann::ordered_json::object();
    Write(j, "type", mission.type);
    Write(j, "kind", mission.kind);
    Write(j, "count", mission.count);
}

void from_json(const nlohmann::json& j, MissionInfo& mission)
{
    using RecordJson::Read;
    RecordJson::RequireObject(j);
    Read(j, "type", mission.type);
    Read(j, "kind", mission.kind);
    Read(j, "count", mission.count);
}
