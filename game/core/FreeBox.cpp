/*
 * Copies columns 0 to 5 of a table record by position; both running sums stay 0.
 */
#include "game/core/FreeBox.h"

FreeBox FreeBox::FromRecord(const TableRecord& record)
{
    FreeBox row;
    row.index = record.Int(0);
    row.type = record.Int(1);
    row.kind = record.Text(2);
    row.reward = record.Int(3);
    row.rate1 = record.Int(4);
    row.rate2 = record.Int(5);
    return row;
}
