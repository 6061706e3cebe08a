/*
 * Reads type and value by position; index and point stay 0.
 */
#include "game/core/GPGSAchivement.h"

GPGSAchivement GPGSAchivement::FromRecord(const TableRecord& record)
{
    GPGSAchivement row;
    row.type = record.Int(0);
    row.value = record.Int(1);
    return row;
}
