/*
 * Starts the "TO_TOP" clip on closing and ends it on the "Popup_pop" event.
 */
#include "game/ui/Child.h"

void Child::CloseAni() { StartClip("TO_TOP"); }

bool Child::OnAnimationEvent(const std::string& method, const std::string&)
{
    if (method != "Popup_pop")
        return false;
    EndClip("TO_TOP");
    return true;
}
