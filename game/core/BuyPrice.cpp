/*
 * Builds a price row from a table record's columns 0 to 3.
 */
#include "game/core/BuyPrice.h"

BuyPrice BuyPrice::FromRecord(const TableRecord& record)
{
    BuyPrice row;
    row.index = record.Int(0);
    row.type = record.Text(1);
    row.typeindex = record.Int(2);
    row.buyprice = record.Int(3);
    return row;
}
