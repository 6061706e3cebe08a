/*
 * Ends the clip that CloseAni started, and claims no event but Popup_pop.
 */
#include "game/ui/Banner.h"

void Banner::CloseAni() { StartClip("TO_BOTTOM"); }

bool Banner::OnAnimationEvent(const std::string& method, const std::string&)
{
    if (method != "Popup_pop")
        return false;
    EndClip("TO_BOTTOM");
    return true;
}
