/*
 * Prepares a warp exit and plays its particles. OnCreate looks up the child objects by name, and
 * Init and PlayEffect skip whichever is absent.
 */
#include "game/board/panels/WarpOutPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void WarpOutPanel::OnCreate()
{
    Panel::OnCreate();
    if (engine::Object* p = GetObject().FindChild("particle"))
        Particle = p->GetComponent<engine::ParticleSystem>();
    m_mask = GetObject().FindChild("mask");
}

void WarpOutPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    if (m_mask) {
        engine::Vec3 p = m_mask->GetTransform().LocalPosition();
        // Panel and mask z add up to -0.001 whatever the panel's depth: a panel at 0.5 gets a mask
        // at -0.501.
        m_mask->GetTransform().SetLocalPosition({p.x, p.y, -(GetTransform().LocalPosition().z + 0.001f)});
    }
}

void WarpOutPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(true, this); }

void WarpOutPanel::PlayEffect()
{
    // A second piece passing during the swirl does not restart it.
    if (Particle && !Particle->IsPlaying())
        Particle->Play();
}
