/*
 * Feeds short '|'-separated texts to TableReader and checks the typed rows and the fault that come
 * back. The price tests share one helper that gathers both, so line ends, blank lines, padding and
 * broken records are each judged by what was kept as well as by what was reported. The text tests
 * build their records by field count, so that a field's content tells its column.
 */
#include "game/core/BuyPrice.h"
#include "game/core/LocalizingT.h"
#include "game/core/TableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Read {
    std::vector<BuyPrice> rows;
    std::optional<TableReader::Fault> fault;
};

// The callback appends while the read is still running, so rows taken before a bad record stay in
// the result next to the fault.
Read ReadPrices(std::string_view text)
{
    Read result;
    result.fault = TableReader::Read<BuyPrice>(text, [&](BuyPrice row) { result.rows.push_back(row); });
    return result;
}

TEST(TableReaderTest, CrlfLineEndsBelongToTheLineNotTheLastField)
{
    Read read = ReadPrices("1|continue|1|600\r\n2|item\r|2|800\r\n");
    ASSERT_FALSE(read.fault) << read.fault->message;
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].buyprice, 600);
    EXPECT_EQ(read.rows[0].type, "continue");
    // Only the carriage return of the line end goes; one inside a record is part of its text.
    EXPECT_EQ(read.rows[1].type, "item\r");
    EXPECT_EQ(read.rows[1].buyprice, 800);
}

TEST(TableReaderTest, EmptyRecordEndsTheTable)
{
    struct Case {
        const char* name;
        const char* text;
        std::size_t rows;
        bool rowsDropped;
    };
    // rowsDropped is true only if something other than blank lines follows the empty record: two
    // blank lines after the first row still give false. The byte-order mark is a separate literal
    // because a 1 directly after \xBF would be taken into the hex escape.
    const Case cases[] = {
        {"third record empty", "1|a|1|10\n2|b|2|20\n\n3|c|3|30\n", 2, true},
        {"blank line with crlf", "1|a|1|10\r\n\r\n2|b|2|20\r\n", 1, true},
        {"trailing line feed", "1|a|1|10\n2|b|2|20\n", 2, false},
        {"no final line end", "1|a|1|10\n2|b|2|20", 2, false},
        {"trailing blank lines", "1|a|1|10\n\n\n", 1, false},
        {"empty text", "", 0, false},
        {"byte-order mark", "\xEF\xBB\xBF" "1|a|1|10\n", 1, false},
    };
    for (const Case& c : cases) {
        Read read = ReadPrices(c.text);
        EXPECT_FALSE(read.fault) << c.name;
        EXPECT_EQ(read.rows.size(), c.rows) << c.name;
        EXPECT_EQ(TableReader::HasRecordsAfterEnd(c.text), c.rowsDropped) << c.name;
    }
}

TEST(TableReaderTest, BadRecordStopsReadingAndKeepsEarlierRows)
{
    struct Case {
        const char* name;
        const char* badRecord;
    };
    const Case cases[] = {
        {"letters in a number", "3|item|x|900"},
        {"number with a tail", "3|item|1|900coins"},
        {"empty number", "3|item||900"},
        {"too few fields", "3|item|1"},
        {"number too large", "3|item|1|99999999999"},
    };
    for (const Case& c : cases) {
        // Records count from zero, so the good ones are 0 and 1 and the bad one is 2. The good
        // record after it must not reach the callback, hence two rows and not three.
        std::string text = std::string("1|a|1|10\n2|b|2|20\n") + c.badRecord + "\n4|d|4|40\n";
        Read read = ReadPrices(text);
        ASSERT_TRUE(read.fault) << c.name;
        EXPECT_EQ(read.fault->record, 2) << c.name;
        EXPECT_FALSE(read.fault->message.empty()) << c.name;
        ASSERT_EQ(read.rows.size(), 2u) << c.name;
        EXPECT_EQ(read.rows[1].buyprice, 20) << c.name;
    }
}

TEST(TableReaderTest, NumbersMayBeSignedAndPadded)
{
    Read read = ReadPrices("-1| spaced text |  7 |\t-250\t\n");
    ASSERT_FALSE(read.fault) << read.fault->message;
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].index, -1);
    EXPECT_EQ(read.rows[0].typeindex, 7);
    EXPECT_EQ(read.rows[0].buyprice, -250);
    // Text fields are taken as they stand.
    EXPECT_EQ(read.rows[0].type, " spaced text ");
}

// The id counts as a field: TextRecord(1, 3) gives "1|t1|t2", so column k holds the text tk.
std::string TextRecord(int id, int fields)
{
    std::string record = std::to_string(id);
    for (int i = 1; i < fields; ++i)
        record += "|t" + std::to_string(i);
    return record;
}

TEST(TableReaderTest, TextRecordNeedsEveryLanguageColumn)
{
    std::vector<LocalizingT> rows;
    // A full record has 22 fields, the id and 21 languages. The second record is one short and
    // faults as record 1, and the full third one is not taken.
    std::string text = TextRecord(1, 22) + "\n" + TextRecord(2, 21) + "\n" + TextRecord(3, 22) + "\n";
    auto fault = TableReader::Read<LocalizingT>(text, [&](LocalizingT row) { rows.push_back(row); });
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->record, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].index, 1);
}

TEST(TableReaderTest, EachLanguageReadsItsOwnColumn)
{
    std::vector<LocalizingT> rows;
    ASSERT_FALSE(TableReader::Read<LocalizingT>(TextRecord(5, 22), [&](LocalizingT row) { rows.push_back(row); }));
    ASSERT_EQ(rows.size(), 1u);
    // Language n sits in column n + 1, after the id: 0 reads t1 and 20 reads t21.
    for (int language = 0; language < 21; ++language)
        EXPECT_EQ(rows[0].Text(static_cast<Language>(language)), "t" + std::to_string(language + 1))
            << "language " << language;
    EXPECT_EQ(rows[0].hi, "t6");
    EXPECT_EQ(rows[0].ro, "t21");
    // A language number read back from a damaged store falls back to English.
    EXPECT_EQ(rows[0].Text(static_cast<Language>(21)), "t2");
    EXPECT_EQ(rows[0].Text(static_cast<Language>(-1)), "t2");
}

} // namespace
