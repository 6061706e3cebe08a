#pragma once

#include "game/board/Panel.h"

// A layered ice-cream block.
class IceCreamPanel : public Panel {
public:
    // Ice-cream blocks active on the field.
    static inline int m_Count = 0;
    // A block was hit during the move being resolved; no ice cream grows after it.
    static inline bool m_IceCreamBrust = false;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
