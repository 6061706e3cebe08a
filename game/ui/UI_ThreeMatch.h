#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Board;

// The in-game display. Only what the board reaches is here yet; the display
// itself (score bar, boosters, captions) fills these in.
class UI_ThreeMatch : public engine::Component {
public:
    // The display of the scene, or none.
    static UI_ThreeMatch* Instance();

    // Uses the selected booster on a cell.
    virtual void CashItemUse(Board* board);
    // Shows a floating score caption at a world point.
    virtual void ScoreText(int score, const engine::Vec3& position, ColorType color);
    // Shows the stage score.
    virtual void ScoreUpdate(int score);

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline UI_ThreeMatch* s_Instance = nullptr;
};
