#pragma once

#include "game/board/Panel.h"

class Item;

// A bottle cage opened by keys: each burst key flies to every cage and takes a layer.
class BottleCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Refused: only keys open the cage.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One bottle layer toward its goal.
    void MissionApply() override;
    // Starts one key's flight from the key's cell to this cage.
    void BottleBrust(Item* key);
    // The flight, the layer it takes and, on the last layer, the cage's removal.
    engine::Task Co_BottleBrust(ColorType color, Board* keyCell);

protected:
    void OnDeactivate() override;

private:
    // Running panel hits this cage's flights added to its cell.
    int m_RaisedHits = 0;
};
