/*
 * Turns two animation events into one animator bool and returns false for other names.
 */
#include "game/ui/ScaleAni.h"

#include "engine/core/Object.h"
#include "engine/render/Animator.h"

bool ScaleAni::OnAnimationEvent(const std::string& method, const std::string&)
{
    if (method != "ScaleAnichk" && method != "Scaleidlechk")
        return false;
    if (engine::Animator* animator = GetObject().GetComponent<engine::Animator>())
        animator->SetBool("SCALE_CHK", method == "ScaleAnichk");
    // The event counts as handled even when the object has no animator.
    return true;
}
