#pragma once

#include "game/core/TableRecord.h"

#include <string>

// One possible reward of the reward box, with its weights for the draw.
struct FreeBox {
    int index = 0;
    int type = 0;
    std::string kind;
    int reward = 0;
    int rate1 = 0;
    int rate2 = 0;
    // Running sums of the weights, written by the reward box when it draws.
    int accumulateRate1 = 0;
    int accumulateRate2 = 0;

    // The row held by one table record, in column order.
    static FreeBox FromRecord(const TableRecord& record);
};
