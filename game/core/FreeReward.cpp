/*
 * Builds a reward row from columns 0 to 4 of a table record by position.
 */
#include "game/core/FreeReward.h"

FreeReward FreeReward::FromRecord(const TableRecord& record)
{
    FreeReward row;
    row.index = record.Int(0);
    row.cooltime = record.Int(1);
    row.type = record.Int(2);
    row.kind = record.Int(3);
    row.reward = record.Int(4);
    return row;
}
