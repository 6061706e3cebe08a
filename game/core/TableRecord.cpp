/*
 * Splits one record at its bars and reads the fields as number or text by column. The fields are
 * views, so the record's text must outlive the object, while Text returns a copy of its own.
 * Errors are thrown as TableError, which TableReader::Read turns into a Fault.
 */
#include "game/core/TableRecord.h"

#include <charconv>

TableRecord::TableRecord(std::string_view record)
{
    std::size_t start = 0;
    // Empty fields are kept so that later columns do not shift: "5||x" gives "5", "" and "x", and
    // an empty record gives one empty field.
    while (true) {
        std::size_t bar = record.find('|', start);
        if (bar == std::string_view::npos) {
            m_fields.push_back(record.substr(start));
            break;
        }
        m_fields.push_back(record.substr(start, bar - start));
        start = bar + 1;
    }
}

std::string_view TableRecord::Field(std::size_t column) const
{
    if (column >= m_fields.size())
        throw TableError("record has " + std::to_string(m_fields.size()) + " fields, column " +
                         std::to_string(column) + " is missing");
    return m_fields[column];
}

int TableRecord::Int(std::size_t column) const
{
    std::string_view field = Field(column);
    // Hand-edited tables pick up stray blanks around numbers; they are not part of the value.
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    int value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character that does not fit, so ptr != end refuses "12a"; ec
    // catches a number too large for int.
    if (field.empty() || ec != std::errc() || ptr != end)
        throw TableError("column " + std::to_string(column) + " is not a number: \"" + std::string(field) + "\"");
    return value;
}

std::string TableRecord::Text(std::size_t column) const
{
    return std::string(Field(column));
}
