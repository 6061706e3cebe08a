#pragma once

#include "game/core/TableRecord.h"

// One achievement threshold of a family; the table holds only type and value.
struct GPGSAchivement {
    int index = 0;
    int type = 0;
    int value = 0;
    int point = 0;

    // The row held by one table record (type, value).
    static GPGSAchivement FromRecord(const TableRecord& record);
};
