/*
 * Appends the string entries of the template's m_ListBG array to the component's own name list,
 * passes over other values, and looks up its object's sprite renderer on creation.
 */
#include "game/board/Background.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"

void Background::Load(const engine::TemplateFields& fields)
{
    const nlohmann::json& json = fields.Json();
    if (json.contains("m_ListBG") && json["m_ListBG"].is_array())
        for (const nlohmann::json& name : json["m_ListBG"])
            if (name.is_string())
                m_ListBG.push_back(name.get<std::string>());
}

void Background::OnCreate() { m_SpriteRender = GetObject().GetComponent<engine::SpriteRenderer>(); }
