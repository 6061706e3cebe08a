#include "game/ui/MissionWindow.h"

void MissionWindow::MissioninfoSetting(const Stage& stage)
{
    (void)stage;
}
