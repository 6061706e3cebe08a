/*
 * Keeps a template's sprite as text on Load and turns it into a pointer only when GetSprite first
 * needs it.
 */
#include "engine/render/TexturedRenderable.h"

#include "engine/io/TemplateFields.h"
#include "engine/render/Atlas.h"

namespace engine {

void TexturedRenderable::SetSprite(const std::string& atlas, const std::string& name)
{
    SetSprite(Atlas::FindSprite(atlas, name));
}

void TexturedRenderable::LookUp() const
{
    m_sprite = Atlas::FindSprite(m_named);
    // Cleared even when nothing was found, so GetSprite does not search again on the next call.
    m_named.clear();
}

void TexturedRenderable::Load(const TemplateFields& fields)
{
    Renderable::Load(fields);
    if (fields.Has("sprite")) {
        m_named = fields.String("sprite");
        m_sprite = nullptr;
    }
    m_blend = BlendModeNamed(fields.String("blend"), m_blend);
}

} // namespace engine
