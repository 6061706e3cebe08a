#include "engine/render/TexturedRenderable.h"

#include "engine/io/TemplateFields.h"
#include "engine/render/Atlas.h"

namespace engine {

void TexturedRenderable::SetSprite(const std::string& atlas, const std::string& name)
{
    sprite_ = Atlas::FindSprite(atlas, name);
}

void TexturedRenderable::Load(const TemplateFields& fields)
{
    Renderable::Load(fields);
    if (fields.Has("sprite"))
        sprite_ = Atlas::FindSprite(fields.String("sprite"));
    blend_ = BlendModeNamed(fields.String("blend"), blend_);
}

} // namespace engine
