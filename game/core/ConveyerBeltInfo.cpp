#include "game/core/ConveyerBeltInfo.h"

#include "game/core/RecordJson.h"

std::optional<ConveyerBeltInfo> ConveyerBeltInfo::FromText(std::string_view text)
{
    try {
        ConveyerBeltInfo info;
        from_json(nlohmann::json::parse(text), info);
        return info;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ConveyerBeltInfo::ToText() const
{
    nlohmann::ordered_json j;
    to_json(j, *this);
    return j.dump();
}

void to_json(nlohmann::ordered_json& j, const ConveyerBeltInfo& info)
{
    using RecordJson::Write;
    j = nlohmann::ordered_json::object();
    Write(j, "Type", info.Type);
    Write(j, "Dir_In", info.Dir_In);
    Write(j, "Dir_Out", info.Dir_Out);
    Write(j, "WaropIndex", info.WaropIndex);
}

void from_json(const nlohmann::json& j, ConveyerBeltInfo& info)
{
    using RecordJson::Read;
    RecordJson::RequireObject(j);
    Read(j, "Type", info.Type);
    Read(j, "Dir_In", info.Dir_In);
    Read(j, "Dir_Out", info.Dir_Out);
    Read(j, "WaropIndex", info.WaropIndex);
}
