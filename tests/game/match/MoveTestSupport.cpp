#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"

#include <algorithm>

Stage OpenGoalStage(int colours, int moves)
{
    Stage stage = MatchHarness::PlainStage(colours, moves);
    stage.defaultSpawnLine.assign(9, true);
    stage.isOrderNMission = true;
    stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 9999});
    return stage;
}

std::string RedOnCheckerboard(const std::vector<std::pair<int, int>>& red)
{
    std::string text;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            bool r = std::find(red.begin(), red.end(), std::pair{x, y}) != red.end();
            text += r ? 'r' : ((x + y) % 2 ? 'b' : 'g');
            text += x < 8 ? ' ' : '\n';
        }
    }
    return text;
}

void SwapByTouch(MatchHarness& h, int ax, int ay, int bx, int by)
{
    Item* a = h.Cell(ax, ay)->m_item;
    Item* b = h.Cell(bx, by)->m_item;
    if (!a || !b)
        return;
    a->OnTouchDown();
    b->OnTouchEnter();
    a->OnTouchUp();
}

int StepUntilWait(MatchHarness& h, int maxFrames)
{
    for (int f = 1; f <= maxFrames; ++f) {
        h.Step();
        if (h.match->m_StepType == StepType::Wait && !h.match->isSwitching)
            return f;
    }
    return -1;
}
