#pragma once

#include "game/core/TableRecord.h"

// The reward for watching a video, also drawn for the hot-time gift.
struct FreeReward {
    int index = 0;
    int cooltime = 0;
    int type = 0;
    int kind = 0;
    int reward = 0;

    // The row held by one table record, in column order.
    static FreeReward FromRecord(const TableRecord& record);
};
