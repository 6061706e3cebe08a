/*
 * Reads fields 0, 1 and 2 of a table record as integers.
 */
#include "game/core/GoldBoxStage.h"

GoldBoxStage GoldBoxStage::FromRecord(const TableRecord& record)
{
    GoldBoxStage row;
    row.index = record.Int(0);
    row.stage = record.Int(1);
    row.gold = record.Int(2);
    return row;
}
