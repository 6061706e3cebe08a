/*
 * Converts one panel record to and from JSON through a single member list, so reading and writing
 * cannot drift apart in keys or order.
 */
#include "game/core/PanelData.h"

#include "game/core/RecordJson.h"

namespace {

// The members in their stored order.
constexpr auto Fields = [](auto& panel, auto&& visit) {
    visit("paneltype", panel.paneltype);
    visit("defence", panel.defence);
    visit("value", panel.value);
    visit("addData", panel.addData);
};

} // namespace

void to_json(nlohmann::ordered_json& j, const PanelData& panel)
{
    RecordJson::WriteRecord(j, panel, Fields);
}

void from_json(const nlohmann::json& j, PanelData& panel)
{
    RecordJson::ReadRecord(j, panel, Fields);
}
