#pragma once

#include "game/board/Panel.h"

class UIMask;

// A hole: a cell outside the playable area.
class EmptyPanel : public Panel {
public:
    // Hides pieces that pass over the cell.
    UIMask* m_Mask = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Refused: a hole is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;

protected:
    void OnCreate() override;
};
