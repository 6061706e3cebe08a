#include "game/ui/GameContinueWindow.h"

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt)
{
    (void)continueType;
    (void)failCnt;
}
