/*
 * Finds the picture of a palette entry, passes its clicks up to the group above it and takes it
 * off the registries on release.
 */
#include "game/editor/Comp.h"

#include "game/editor/CompManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UISprite.h"

void Comp::Init()
{
    if (!m_Image)
        m_Image = GetObject().GetComponent<engine::UISprite>();
}

void Comp::OnPointerClick(const engine::PointerEvent& e)
{
    if (CompManager* group = GetObject().GetComponentInParent<CompManager>())
        group->EventPointerClick(GetObject(), e.button);
}

void Comp::Load(const engine::TemplateFields& fields)
{
    // Without the field, Init can still find the picture.
    if (fields.Has("image"))
        m_Image = fields.ComponentAt<engine::UISprite>("image");
}

void Comp::OnRelease()
{
    CompManager::Unregister(this);
}
