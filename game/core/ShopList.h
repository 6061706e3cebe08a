#pragma once

#include "game/core/TableRecord.h"

#include <string>

// One row of the shop and the grant of the store product bound to it.
struct ShopList {
    int index = 0;
    int saletype = 0;
    std::string price;
    int gold = 0;
    int salegold = 0;
    int item1 = 0;
    int item2 = 0;
    int item3 = 0;
    int saleitem1 = 0;
    int saleitem2 = 0;
    int saleitem3 = 0;
    int display = 0;
    int productkind = 0;

    // The row held by one table record, in column order.
    static ShopList FromRecord(const TableRecord& record);
};
