#pragma once

#include "game/core/TableRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads table text into rows: one record per line, fields by column position.
class TableReader {
public:
    // The records of a table text, up to (not including) the first empty one.
    // A carriage return before a line feed belongs to the line end, not the record.
    static std::vector<std::string_view> Records(std::string_view text);

    // Whether anything but blank lines follows the first empty record (those rows are dropped).
    static bool HasRecordsAfterEnd(std::string_view text);

    // What went wrong while reading a table, and at which record (from 0).
    struct Fault {
        int record = 0;
        std::string message;
    };

    // Builds one Row per record through Row::FromRecord, handing each to add in order.
    // The first bad record stops reading; the rows before it have been added.
    template <typename Row, typename Add>
    static std::optional<Fault> Read(std::string_view text, Add&& add)
    {
        std::vector<std::string_view> records = Records(text);
        for (std::size_t i = 0; i < records.size(); ++i) {
            try {
                add(Row::FromRecord(TableRecord(records[i])));
            } catch (const TableError& error) {
                return Fault{static_cast<int>(i), error.what()};
            }
        }
        return std::nullopt;
    }
};
