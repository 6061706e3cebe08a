#include "game/match/MatchManager.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/Debug.h"
#include "game/core/MatchDefine.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

MatchManager* MatchManager::Instance() { return s_Instance; }

void MatchManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void MatchManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

Board* MatchManager::GetBoard(int x, int y) const
{
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY)
        return nullptr;
    std::size_t index = static_cast<std::size_t>(x + MatchDefine::MaxX * y);
    return index < m_ListBoard.size() ? m_ListBoard[index] : nullptr;
}

ColorType MatchManager::GetRandomColor() const
{
    int n = static_cast<int>(m_AppearColor.size());
    if (n == 0) {
        Util::Debug::LogError("GetRandomColor: the stage has no colours");
        return ColorType::None;
    }
    if (m_CrazyColorProb > 0 && engine::Random::Range(0, 10) < m_CrazyColorProb)
        n -= 1;
    // Range gives its lower bound for an empty range, so one colour eased away still yields the first.
    return m_AppearColor[static_cast<std::size_t>(engine::Random::Range(0, n))];
}

void MatchManager::Switching(Item* a, Item* b)
{
    if (isSwitching || !a || !b)
        return;
    // The swap task itself comes with the swapping rules.
}

void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color)
{
    GameScore += Score;
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance();
    if (!ui)
        return;
    if (board)
        ui->ScoreText(Score, board->GetBoardPos(), color);
    ui->ScoreUpdate(GameScore);
}

bool MatchManager::FocusContainsItem(const Item* item) const
{
    return item && std::find(List_FocusItem.begin(), List_FocusItem.end(), item) != List_FocusItem.end();
}

void MatchManager::FocusInit()
{
    m_IsFocus = false;
    for (Item* item : List_FocusItem) {
        if (!item)
            continue;
        engine::Tweens::Kill(item->GetObject());
        item->GetTransform().SetLocalScale({1, 1, 1});
    }
    List_FocusItem.clear();
}

void MatchManager::SetStep(StepType step) { m_StepType = step; }

void MatchManager::SetMatchState(MatchState state) { m_MatchState = state; }
