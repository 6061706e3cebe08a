#pragma once

#include "game/core/TableRecord.h"

#include <string>

// A coin price or coin reward, read by its position in the table.
struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;

    // The row held by one table record, in column order.
    static BuyPrice FromRecord(const TableRecord& record);
};
