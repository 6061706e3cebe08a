#include "game/board/GravityDisplayer.h"

void GravityDisplayer::Play()
{
    // The arrow's look and its run along the drop path come with the gravity arrows.
}
