/*
 * Closes a window through an animation clip and ends that clip when one of two named events
 * arrives.
 */
#include "game/ui/Parent.h"

void Parent::CloseAni() { StartClip("TO_BOTTOM"); }

bool Parent::OnAnimationEvent(const std::string& method, const std::string&)
{
    if (method == "Popup_pop_WorldMap")
        EndClip("TO_BOTTOM");
    else if (method == "Popup_pop_Game")
        EndClip("COMEBACK_GAME");
    else
        return false;
    return true;
}
