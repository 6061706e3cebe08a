#pragma once

#include "game/board/Panel.h"

namespace engine {
class Object;
class ParticleSystem;
}

// A warp exit: where pieces from the paired entrance come out.
class WarpOutPanel : public Panel {
public:
    // The passage swirl.
    engine::ParticleSystem* Particle = nullptr;
    // Hides a piece while it passes.
    engine::Object* m_mask = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Never called (warps are not in a stack); reports a hit so nothing waits.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // The swirl of a piece passing, unless one is still playing.
    void PlayEffect() override;

protected:
    void OnCreate() override;
};
