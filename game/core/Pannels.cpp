#include "game/core/Pannels.h"

#include "game/core/RecordJson.h"

void to_json(nlohmann::ordered_json& j, const Pannels& panels)
{
    j = nlohmann::ordered_json::object();
    RecordJson::Write(j, "listinfo", panels.listinfo);
}

void from_json(const nlohmann::json& j, Pannels& panels)
{
    RecordJson::RequireObject(j);
    RecordJson::Read(j, "listinfo", panels.listinfo);
}
