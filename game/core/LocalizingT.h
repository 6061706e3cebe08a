#pragma once

#include "game/core/AppEnums.h"
#include "game/core/TableRecord.h"

#include <string>

// One text id with its text in every language, in the text table's column order.
struct LocalizingT {
    int index = 0;
    std::string ko, en, ja, zh_tw, zh_cn, hi, ar, ru, de, pl, fr, it, es, pt, tr, th, vi, id, ms, uk, ro;

    // Fields of a complete record: the id and one text per language.
    static constexpr int kColumns = 22;

    // The text in one language; English for a value outside the language list.
    const std::string& Text(Language language) const;

    // The row held by one table record (all 22 fields required).
    static LocalizingT FromRecord(const TableRecord& record);
};
