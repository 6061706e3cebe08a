#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {
class Object;
}

class Board;

// The in-game display. Only what the board reaches is here yet; the display
// itself (score bar, boosters, captions) fills these in.
class UI_ThreeMatch : public engine::Component {
public:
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
    // Stage start: the display back to its opening look.
    virtual void UI_Init();
    // The background of the stage's group.
    virtual void SetBackground(int stageIndex);
    // The shuffle caption.
    virtual void ShufflingText();
    // Shows the moves left.
    virtual void MoveLimitSetting(int move);
    // The low-moves warning.
    virtual void MoveWarning();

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
