/*
 * Finds the renderer that draws a piece or a panel, then changes its frame or its visibility. Show
 * and SetVisible take the pointer from Find and do nothing when it is null.
 */
#include "game/board/SpriteChild.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

engine::SpriteRenderer* SpriteChild::Find(engine::Object& obj) { return obj.GetComponentInChildren<engine::SpriteRenderer>(true); }

void SpriteChild::Show(engine::SpriteRenderer* sprite, const std::string& atlas, const std::vector<std::string>& names, int index)
{
    // With two names, indices 0 and 1 are shown, while -1 and 2 keep the current sprite.
    if (!sprite || index < 0 || index >= static_cast<int>(names.size()))
        return;
    sprite->SetSprite(atlas, names[static_cast<std::size_t>(index)]);
}

void SpriteChild::SetVisible(engine::SpriteRenderer* sprite, const engine::Object& owner, bool visible)
{
    if (!sprite)
        return;
    if (&sprite->GetObject() == &owner)
        sprite->SetEnabled(visible);
    else
        sprite->GetObject().SetActive(visible);
}
