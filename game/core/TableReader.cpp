/*
 * Cuts table text into line records without copying, so the views handed out point into the
 * caller's text, which must outlive them. Both public functions drop a leading byte order mark and
 * step with NextRecord, so they agree on where the table ends.
 */
#include "game/core/TableReader.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The record starting at start, without its line end; next is where the following one starts.
std::string_view NextRecord(std::string_view text, std::size_t start, std::size_t& next)
{
    std::size_t feed = text.find('\n', start);
    std::size_t end = feed == std::string_view::npos ? text.size() : feed;
    // After the last line next is size + 1, which ends the callers' loops. "a\nb" has size 3 and
    // gives next 2, then 4.
    next = feed == std::string_view::npos ? text.size() + 1 : feed + 1;
    std::string_view record = text.substr(start, end - start);
    // Without this a blank line ending in "\r\n" would not count as empty and the table would run
    // on.
    if (!record.empty() && record.back() == '\r')
        record.remove_suffix(1);
    return record;
}

std::string_view WithoutMark(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

} // namespace

std::vector<std::string_view> TableReader::Records(std::string_view text)
{
    text = WithoutMark(text);
    std::vector<std::string_view> records;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t next = 0;
        std::string_view record = NextRecord(text, start, next);
        if (record.empty())
            break;
        records.push_back(record);
        start = next;
    }
    return records;
}

bool TableReader::HasRecordsAfterEnd(std::string_view text)
{
    text = WithoutMark(text);
    std::size_t start = 0;
    // "a\n\nb" gives true, while "a\n\n" gives false because only blank lines follow.
    bool ended = false;
    while (start <= text.size()) {
        std::size_t next = 0;
        std::string_view record = NextRecord(text, start, next);
        if (record.empty())
            ended = true;
        else if (ended)
            return true;
        start = next;
    }
    return false;
}
