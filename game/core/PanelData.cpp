#include "game/core/PanelData.h"

#include "game/core/RecordJson.h"

void to_json(nlohmann::ordered_json& j, const PanelData& panel)
{
    using RecordJson::Write;
    j = nlohmann::ordered_json::object();
    Write(j, "paneltype", panel.paneltype);
    Write(j, "defence", panel.defence);
    Write(j, "value", panel.value);
    Write(j, "addData", panel.addData);
}

void from_json(const nlohmann::json& j, PanelData& panel)
{
    using RecordJson::Read;
    RecordJson::RequireObject(j);
    Read(j, "paneltype", panel.paneltype);
    Read(j, "defence", panel.defence);
    Read(j, "value", panel.value);
    Read(j, "addData", panel.addData);
}
