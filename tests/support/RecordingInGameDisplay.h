#pragma once

#include "game/ui/UI_ThreeMatch.h"

class CallLog;

// The in-game display as a log of what the turn engine asked it to show.
class RecordingInGameDisplay : public UI_ThreeMatch {
public:
    CallLog* log = nullptr;
    int shownScore = 0;
    int shownMoves = 0;

    void CashItemUse(Board* board) override;
    void ScoreText(int score, const engine::Vec3& position, ColorType color) override;
    void ScoreUpdate(int score) override;
    void UI_Init() override;
    void SetBackground(int stageIndex) override;
    void ShufflingText() override;
    void MoveLimitSetting(int move) override;
    void MoveWarning() override;
};
