/*
 * Fills one tutorial page from template fields. Plain values keep their present setting when a
 * field is absent, and a list that is present replaces the old one whole. Cell and target entries
 * that are not objects are passed over, and unusable colours are left out with a warning, so a
 * page can come out with fewer openings or colours than its template lists.
 */
#include "game/ui/TutorialInfo.h"

#include "game/core/Debug.h"

#include "engine/io/EnumNames.h"
#include "engine/io/TemplateFields.h"

#include <nlohmann/json.hpp>

namespace {

engine::Vec2 Pair(const nlohmann::json& entry, const char* key)
{
    // A missing key leaves 0, 0, which for a cell means no shift and no extra size.
    float v[2] = {0, 0};
    auto it = entry.find(key);
    if (it != entry.end())
        engine::TemplateFields::ReadFloats(*it, v, 2, 2);
    return {v[0], v[1]};
}

bool Flag(const nlohmann::json& entry, const char* key)
{
    auto it = entry.find(key);
    // Only a JSON true counts; the number 1 or the string "true" reads as false.
    return it != entry.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

bool TutorialInfo::HasTouchCells() const
{
    for (const BoardInfo& b : List_MaskBoard)
        if (b.touch)
            return true;
    return false;
}

void TutorialInfo::Load(const engine::TemplateFields& fields)
{
    m_Stage = fields.Int("m_Stage", m_Stage);
    m_Page = fields.Int("m_Page", m_Page);
    m_TalkBox_Hight = fields.Float("m_TalkBox_Hight", m_TalkBox_Hight);
    m_ArrowBottom = fields.Bool("m_ArrowBottom", m_ArrowBottom);
    m_BtnBottom = fields.Bool("m_BtnBottom", m_BtnBottom);
    m_TextTableIndex = fields.Int("m_TextTableIndex", m_TextTableIndex);
    const std::string where = "tutorial page " + std::to_string(m_Stage) + "/" + std::to_string(m_Page);
    // CharacterPosition keeps its value when the name is not known.
    if (auto position = engine::EnumFromName<TutorialCharacterPosition>(fields.String("CharacterPosition", "Right")))
        CharacterPosition = *position;

    const nlohmann::json& json = fields.Json();
    if (auto it = json.find("List_MaskBoard"); it != json.end() && it->is_array()) {
        List_MaskBoard.clear();
        for (const auto& entry : *it) {
            if (!entry.is_object())
                continue;
            List_MaskBoard.push_back({Flag(entry, "touch"), Pair(entry, "coordinate"), Pair(entry, "addPos"), Pair(entry, "addSize")});
        }
    }
    if (auto it = json.find("List_MaskTarget"); it != json.end() && it->is_array()) {
        List_MaskTarget.clear();
        for (const auto& entry : *it) {
            if (!entry.is_object())
                continue;
            TargetInfo t;
            t.touch = Flag(entry, "touch");
            t.arrow = Flag(entry, "arrow");
            const std::string type = entry.value("type", std::string("ThreeMatch"));
            // An unknown name leaves t.type at its ThreeMatch default, so the target still goes
            // into the list.
            if (auto parsed = engine::EnumFromName<UIType>(type))
                t.type = *parsed;
            else
                Util::Debug::LogWarning(where + ": unknown target type '" + type + "'");
            t.index = entry.value("index", 0);
            t.bound = Pair(entry, "bound");
            List_MaskTarget.push_back(t);
        }
    }
    if (auto it = json.find("List_Seed"); it != json.end() && it->is_array()) {
        List_Seed.clear();
        for (const auto& entry : *it) {
            auto colour = entry.is_string() ? engine::EnumFromName<ColorType>(entry.get<std::string>()) : std::nullopt;
            // None and Rnd are valid ColorType names but no definite colour for a falling piece,
            // so they are turned away like unknown names.
            if (colour && *colour != ColorType::None && *colour != ColorType::Rnd)
                List_Seed.push_back(*colour);
            else
                Util::Debug::LogWarning(where + ": '" + entry.dump() + "' is no piece colour; left out of the forced colours");
        }
    }
}
