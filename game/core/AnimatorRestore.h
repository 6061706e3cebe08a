#pragma once

#include "game/core/BaseRestore.h"

#include "engine/render/Animator.h"

// Returns its object to the pool once the animation it shows has played through.
class AnimatorRestore : public BaseRestore {
public:
    engine::Animator* m_Animator = nullptr;
    // The state seen at the last activation.
    engine::Animator::StateInfo m_AnimStateInfo;

protected:
    void OnCreate() override;
    void OnActivate() override;
};
