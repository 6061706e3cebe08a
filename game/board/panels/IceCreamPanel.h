#pragma once

#include "game/board/Panel.h"

// A layered ice-cream block.
class IceCreamPanel : public Panel {
public:
    // Ice-cream blocks active on the field.
    static inline int m_Count = 0;
    // A block was hit since the ice-cream step last looked; no ice cream grows then.
    static inline bool m_IceCreamBrust = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off; refused while a bottle cage shares the cell.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One ice-cream layer toward its goal.
    void MissionApply() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
