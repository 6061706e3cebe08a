/*
 * Writes display requests to the log under a "display:" prefix instead of showing them. Apart from
 * UI_Init, the overrides replace the real display code entirely.
 */
#include "tests/support/RecordingInGameDisplay.h"

#include "tests/support/CallLog.h"

#include <string>

namespace {

void Add(CallLog* log, const std::string& line)
{
    if (log)
        log->Add("display:" + line);
}

} // namespace

void RecordingInGameDisplay::CashItemUse(Board*) { Add(log, "CashItemUse"); }
void RecordingInGameDisplay::ScoreText(int score, const engine::Vec3&, ColorType) { Add(log, "ScoreText " + std::to_string(score)); }

void RecordingInGameDisplay::ScoreUpdate(int score)
{
    // Kept even without a log, so a test can read the latest score directly.
    shownScore = score;
    Add(log, "ScoreUpdate " + std::to_string(score));
}

void RecordingInGameDisplay::UI_Init()
{
    // The real setup still runs, and its own logged calls would come before this line.
    UI_ThreeMatch::UI_Init();
    Add(log, "UI_Init");
}

void RecordingInGameDisplay::SetBackground(int stageIndex) { Add(log, "SetBackground " + std::to_string(stageIndex)); }
void RecordingInGameDisplay::ShufflingText() { Add(log, "ShufflingText"); }

void RecordingInGameDisplay::MoveLimitSetting(int move)
{
    shownMoves = move;
    Add(log, "MoveLimitSetting " + std::to_string(move));
}

void RecordingInGameDisplay::MoveWarning() { Add(log, "MoveWarning"); }
