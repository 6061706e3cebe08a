/*
 * Converts a cell's panel stack to and from JSON, with one member list naming the key for both
 * directions.
 */
#include "game/core/Pannels.h"

#include "game/core/RecordJson.h"

namespace {

// The stored members.
constexpr auto Fields = [](auto& panels, auto&& visit) { visit("listinfo", panels.listinfo); };

} // namespace

void to_json(nlohmann::ordered_json& j, const Pannels& panels)
{
    RecordJson::WriteRecord(j, panels, Fields);
}

void from_json(const nlohmann::json& j, Pannels& panels)
{
    RecordJson::ReadRecord(j, panels, Fields);
}
