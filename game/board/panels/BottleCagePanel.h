#pragma once

#include "game/board/Panel.h"

class Item;

// A bottle cage opened by keys.
class BottleCagePanel : public Panel {
public:
    // Starts the flight of one key from the key piece to this cage.
    void BottleBrust(Item* key);
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
