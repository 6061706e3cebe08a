#include "game/ui/UI_Base.h"

void UI_Base::OnRelease()
{
    EndUI();
}
