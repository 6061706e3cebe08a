#pragma once

#include "game/board/Panel.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

class Item;

// The 2 x 2 jewel tree: every accepted hit hangs a jewel; the fourth hands the stage's
// four pieces out to cells on the board. The tree itself never goes.
class JewelTreePanel : public Panel {
public:
    // Jewels hanging (0 to 4).
    int JewelCnt = 0;
    // A jewel is being hung or the pieces are being handed out; hits are refused meanwhile.
    bool IsProcess = false;
    // The four jewel slots of the template.
    std::vector<engine::SpriteRenderer*> m_ListJewel;
    // Jewels at full size.
    static constexpr float JewelScale = 0.7f;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Empties the tree: no jewel hangs.
    void Init();
    // Hangs a jewel; always reports false, so the tree never scores or goes.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One jewel, and with the fourth the hand-out.
    engine::Task Co_Process(std::function<void(bool, Panel*)> Complete);
    // Up to count random cells with a normal piece at rest.
    static std::vector<Board*> GetNormalItemBoards(int count);

protected:
    void OnCreate() override;

private:
    std::vector<Item*> m_ListItem;
};
