#pragma once

#include <string>
#include <vector>

// The calls the recording fakes saw, in order, as "who:what" lines.
class CallLog {
public:
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    void Clear() { entries.clear(); }
    // Position of the first entry that starts with prefix, or -1.
    int IndexOf(const std::string& prefix) const;
    // Number of entries that start with prefix.
    int Count(const std::string& prefix) const;

    std::vector<std::string> entries;
};
