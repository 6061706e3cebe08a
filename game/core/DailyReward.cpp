/*
 * Builds a daily reward row from a table record's columns 0 to 3.
 */
#include "game/core/DailyReward.h"

DailyReward DailyReward::FromRecord(const TableRecord& record)
{
    DailyReward row;
    row.index = record.Int(0);
    row.type = record.Int(1);
    row.reward = record.Int(2);
    row.gold = record.Int(3);
    return row;
}
