/*
 * Prepares a warp entrance and plays its particles. OnCreate looks up the child objects by name,
 * and Init and PlayEffect test them before use.
 */
#include "game/board/panels/WarpInPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void WarpInPanel::OnCreate()
{
    Panel::OnCreate();
    if (engine::Object* p = GetObject().FindChild("particle"))
        Particle = p->GetComponent<engine::ParticleSystem>();
    m_mask = GetObject().FindChild("mask");
}

void WarpInPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    if (m_mask) {
        engine::Vec3 p = m_mask->GetTransform().LocalPosition();
        // Cancels the panel's own depth, so panel and mask z add up to 0.1: a panel at 0.5 gets a
        // mask at -0.4.
        m_mask->GetTransform().SetLocalPosition({p.x, p.y, 0.1f - GetTransform().LocalPosition().z});
    }
}

// Reports at once, as no layer or animation is involved.
void WarpInPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(true, this); }

void WarpInPanel::PlayEffect()
{
    if (Particle && !Particle->IsPlaying())
        Particle->Play();
}
