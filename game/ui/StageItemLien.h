#pragma once

#include "game/ui/StageData.h"

#include "engine/core/Component.h"

#include <vector>

class StageItem;

// One row of four stage buttons in the world map's recycled list.
class StageItemLien : public engine::Component {
public:
    // The buttons, left to right.
    std::vector<StageItem*> Items;

    int ItemCount() const { return static_cast<int>(Items.size()); }
    // Fills the row; the row shows only when its last button has a record.
    void Init(const std::vector<StageData>& datas);
    // The button of the row showing that stage number, or none.
    StageItem* FindStageToStageIndex(int index) const;

    void Load(const engine::TemplateFields& fields) override;
};
