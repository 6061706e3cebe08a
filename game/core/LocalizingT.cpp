/*
 * Ties each language to its text through one array of member pointers, which both fills a row and
 * looks a text up, so the two share one column order.
 */
#include "game/core/LocalizingT.h"

#include <array>

namespace {

// The language columns in table order; the enum's value is the position here.
constexpr std::array<std::string LocalizingT::*, 21> kLanguageColumns = {
    &LocalizingT::ko, &LocalizingT::en, &LocalizingT::ja, &LocalizingT::zh_tw, &LocalizingT::zh_cn,
    &LocalizingT::hi, &LocalizingT::ar, &LocalizingT::ru, &LocalizingT::de,    &LocalizingT::pl,
    &LocalizingT::fr, &LocalizingT::it, &LocalizingT::es, &LocalizingT::pt,    &LocalizingT::tr,
    &LocalizingT::th, &LocalizingT::vi, &LocalizingT::id, &LocalizingT::ms,    &LocalizingT::uk,
    &LocalizingT::ro,
};

} // namespace

const std::string& LocalizingT::Text(Language language) const
{
    // A negative value wraps to a huge unsigned one, so the single upper check catches it too: -1
    // and 21 both give English.
    auto column = static_cast<std::size_t>(static_cast<int>(language));
    if (column >= kLanguageColumns.size())
        return en;
    return this->*kLanguageColumns[column];
}

LocalizingT LocalizingT::FromRecord(const TableRecord& record)
{
    // Checked before any field is read, so a short record throws; extra fields are accepted.
    if (record.Count() < static_cast<std::size_t>(kColumns))
        throw TableError("record has " + std::to_string(record.Count()) + " fields, " +
                         std::to_string(kColumns) + " expected");
    LocalizingT row;
    row.index = record.Int(0);
    // Field 0 is the id, so column i sits in field i + 1: ko in field 1, ro in field 21.
    for (std::size_t i = 0; i < kLanguageColumns.size(); ++i)
        row.*kLanguageColumns[i] = record.Text(i + 1);
    return row;
}
