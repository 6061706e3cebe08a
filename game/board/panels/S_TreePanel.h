#pragma once

#include "game/board/Panel.h"

// A fruit tree that leaves a piece when cleared.
class S_TreePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off; the last one leaves a piece in the cell.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One tree layer toward its goal.
    void MissionApply() override;
    // Puts the piece the stage's tree weights pick into the cell.
    void ItemCreate();
    // The outcome for a draw r from a row of weights; none past the row's sum.
    static ItemType PickOutcome(const std::vector<int>& weights, int r);
};
