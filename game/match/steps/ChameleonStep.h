#pragma once

#include "game/match/steps/BaseStep.h"

#include "engine/core/Math.h"

class Board;
class Item;

// Recolours the chameleons after a player move.
class ChameleonStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    Board* board = nullptr;
    // Recolour animations still running.
    int AnimCnt = 0;
    static inline const engine::Color m_Change_Color{1, 1, 1, 0};
    static inline const engine::Color m_Origin_Color{1, 1, 1, 1};

private:
    void Recolour(Board* b, Item* chameleon);
};
