/*
 * Builds a shop row from a table record by column position, so the numbers 0 to 12 must follow the
 * table's column order; only price is text.
 */
#include "game/core/ShopList.h"

ShopList ShopList::FromRecord(const TableRecord& record)
{
    ShopList row;
    row.index = record.Int(0);
    row.saletype = record.Int(1);
    row.price = record.Text(2);
    row.gold = record.Int(3);
    row.salegold = record.Int(4);
    row.item1 = record.Int(5);
    row.item2 = record.Int(6);
    row.item3 = record.Int(7);
    row.saleitem1 = record.Int(8);
    row.saleitem2 = record.Int(9);
    row.saleitem3 = record.Int(10);
    row.display = record.Int(11);
    row.productkind = record.Int(12);
    return row;
}
