/*
 * Searches the recorded entries from the oldest by prefix with a linear scan; an empty prefix
 * matches every entry.
 */
#include "tests/support/CallLog.h"

int CallLog::IndexOf(const std::string& prefix) const
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].starts_with(prefix))
            return static_cast<int>(i);
    return -1;
}

int CallLog::Count(const std::string& prefix) const
{
    int n = 0;
    for (const std::string& e : entries)
        n += e.starts_with(prefix) ? 1 : 0;
    return n;
}
