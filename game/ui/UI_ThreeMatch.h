#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/MissionInfo.h"
#include "game/ui/UI_Base.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Object;
}

class Board;

// The in-game display. Only what the board reaches is here yet; the display
// itself (score bar, boosters, captions) fills these in.
class UI_ThreeMatch : public UI_Base {
public:
    UI_ThreeMatch() { m_GameState = GAMESTATE::ThreeMatch; }

    // The stage screen has nothing of its own to start or end yet.
    void StartUI() override {}
    void EndUI() override {}

    // The display of the scene, or none.
    static UI_ThreeMatch* Instance();

    // Shows or hides the blocker and hint of a picked-up jelly monster.
    virtual void JellyMon_Select(bool select);

    // Uses the selected booster on a cell.
    virtual void CashItemUse(Board* board);
    // Shows a floating score caption at a world point.
    virtual void ScoreText(int score, const engine::Vec3& position, ColorType color);
    // Shows the stage score.
    virtual void ScoreUpdate(int score);
    // Shows the moves left.
    virtual void MoveLimitSetting(int moves);
    // The low-moves warning.
    virtual void MoveWarning();
    // The "+n" moves animation; done runs when it ends.
    virtual void MoveCountAni(int add, std::function<void()> done);
    // Shows the goal slots.
    virtual void MissionInit(const std::vector<MissionInfo>& missions);
    // Shows one goal slot's count.
    virtual void MissionUpdate(int index, const MissionInfo& shown);
    // Resets the score bar.
    virtual void ScoreUIInit();
    // The caption of a long combo.
    virtual void ComboText(int combo);
    // Flies a goal icon from target to slot index; done runs when it arrives.
    virtual engine::Task GetMissionItemAnim(engine::Object* target, int index, MissionKind kind, int sequence,
        bool scale, std::function<void()> done);
    // The same with a stele's shape.
    virtual engine::Task GetMissionItemAnim_Stele(engine::Object* target, int index, MissionKind kind, int sequence,
        bool scale, int steletype, std::function<void()> done);
    // Stage start: the display back to its opening look.
    virtual void UI_Init();
    // The background of the stage's group.
    virtual void SetBackground(int stageIndex);
    // The shuffle caption.
    virtual void ShufflingText();
    // The stage-clear banner; ends when the banner has played.
    virtual engine::Task StageClearEvent();
    // The bonus-time banner.
    virtual void BonusTime();

    // Where the top and bottom bars meet the field; the field is centred between them.
    engine::Object* m_topPoint = nullptr;
    engine::Object* m_bottomPoint = nullptr;
    // Booster uses in this stage: hammer, bomb, lightning.
    std::array<int, 3> m_cashUseCnt{};

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline UI_ThreeMatch* s_Instance = nullptr;
};
