#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A field that is missing or not a number; it stops the table it came from.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One record of a '|' separated table, read by column position.
class TableRecord {
public:
    explicit TableRecord(std::string_view record);

    // Number of fields in the record.
    std::size_t Count() const { return m_fields.size(); }
    // The field at column as a decimal integer; throws TableError when absent or not a number.
    int Int(std::size_t column) const;
    // The field at column as it stands; throws TableError when absent.
    std::string Text(std::size_t column) const;

private:
    std::string_view Field(std::size_t column) const;

    std::vector<std::string_view> m_fields;
};
