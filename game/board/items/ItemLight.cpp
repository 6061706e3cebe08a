/*
 * Finds the particle light on a piece's "Light" child and sets its colour and start frame;
 * FrameShare turns a frame number into the share of the sheet that Tint expects.
 */
#include "game/board/items/ItemLight.h"

#include "game/board/ItemManager.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

engine::ParticleSystem* ItemLight::Find(const engine::Object& piece)
{
    engine::Object* child = piece.FindChild("Light");
    return child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}

void ItemLight::Tint(engine::ParticleSystem* light, ColorType color, float startShare)
{
    if (!light)
        return;
    engine::Color c{1, 1, 1, 1};
    if (ItemManager* items = ItemManager::Instance())
        c = items->GetColor(color);
    // Only the hue comes from the item colour; the light keeps its own transparency.
    c.a = light->startColor.a;
    light->startColor = c;
    light->startFrame = engine::ParticleSystem::Range(std::clamp(startShare, 0.0f, 1.0f));
}

float ItemLight::FrameShare(const engine::ParticleSystem* light, int frame)
{
    if (!light)
        return 0;
    // At least one frame is assumed, so the division never meets zero. On a 4 by 2 sheet, frame 6
    // gives 0.75.
    int frames = std::max(1, light->tilesX * light->tilesY);
    return std::clamp(static_cast<float>(frame) / static_cast<float>(frames), 0.0f, 1.0f);
}
