#include "engine/render/TexturedRenderable.h"

#include "engine/io/TemplateFields.h"
#include "engine/render/Atlas.h"

namespace engine {

void TexturedRenderable::SetSprite(const std::string& atlas, const std::string& name)
{
    m_sprite = Atlas::FindSprite(atlas, name);
}

void TexturedRenderable::Load(const TemplateFields& fields)
{
    Renderable::Load(fields);
    if (fields.Has("sprite"))
        m_sprite = Atlas::FindSprite(fields.String("sprite"));
    m_blend = BlendModeNamed(fields.String("blend"), m_blend);
}

} // namespace engine
