/*
 * Converts a conveyor cell's record to and from JSON text. Fields names the members once, and both
 * directions go through it, so reading and writing use the same keys.
 */
#include "game/core/ConveyerBeltInfo.h"

#include "game/core/RecordJson.h"

#include "engine/io/JsonText.h"

std::optional<ConveyerBeltInfo> ConveyerBeltInfo::FromText(std::string_view text)
{
    try {
        std::string fault;
        // The limit passed is 64 x 1024 = 65536.
        std::optional<nlohmann::json> doc = engine::JsonText::Parse(text, fault, 64u << 10);
        if (!doc)
            return std::nullopt;
        ConveyerBeltInfo info;
        from_json(*doc, info);
        return info;
    } catch (const std::exception&) {
        // An exception while reading the fields ends as none, just like text that does not parse.
        return std::nullopt;
    }
}

std::string ConveyerBeltInfo::ToText() const
{
    nlohmann::ordered_json j;
    to_json(j, *this);
    return j.dump();
}

namespace {

// The members in their stored order.
constexpr auto Fields = [](auto& info, auto&& visit) {
    // The strings are the keys in stored stages, so they keep their spelling even if a member is
    // renamed.
    visit("Type", info.Type);
    visit("Dir_In", info.Dir_In);
    visit("Dir_Out", info.Dir_Out);
    visit("WaropIndex", info.WaropIndex);
};

} // namespace

void to_json(nlohmann::ordered_json& j, const ConveyerBeltInfo& info)
{
    RecordJson::WriteRecord(j, info, Fields);
}

void from_json(const nlohmann::json& j, ConveyerBeltInfo& info)
{
    RecordJson::ReadRecord(j, info, Fields);
}
