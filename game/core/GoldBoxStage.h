#pragma once

#include "game/core/TableRecord.h"

// A stage of the world map that carries a gold box.
struct GoldBoxStage {
    int index = 0;
    int stage = 0;
    int gold = 0;

    // The row held by one table record, in column order.
    static GoldBoxStage FromRecord(const TableRecord& record);
};
