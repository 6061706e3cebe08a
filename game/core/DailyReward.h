#pragma once

#include "game/core/TableRecord.h"

// One possible daily reward.
struct DailyReward {
    int index = 0;
    int type = 0;
    int reward = 0;
    int gold = 0;

    // The row held by one table record, in column order.
    static DailyReward FromRecord(const TableRecord& record);
};
