/*
 * Declares the plain coloured piece, which is also a target of the rainbow and so carries a flag
 * for that kind of burst.
 */
#pragma once

#include "game/board/Item.h"
#include "game/board/items/IRainbowBurst.h"

#include "engine/task/Task.h"

// A plain coloured piece.
class NormalItem : public Item, public IRainbowBurst {
public:
    // The next burst comes from the rainbow's colour clear.
    bool m_isRainbowBurst = false;

    int GetDestoryScore(bool combo) override;
    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;
    void MissionApply() override;
    void Destroy() override;

    bool isRainbowBurst() const override { return m_isRainbowBurst; }
    // Set this before Brust, whose task reads the flag and clears it.
    void isRainbowBurst(bool value) override { m_isRainbowBurst = value; }
    void RainbowBurstEffect() override;

private:
    // The completion is taken by value, since the coroutine can outlive the call that starts it.
    engine::Task Co_Brust(std::function<void()> Complete);
    engine::Task Co_CombineBrust(std::function<void()> Complete);
    void PieceEffect();
};
