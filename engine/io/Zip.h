#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Zip archives held in memory, protected with the traditional PKWARE password scheme.
class Zip {
public:
    // Data of the archive's first entry; none (and a log line) when the archive is damaged,
    // has no entry, or the password does not open it.
    // An entry whose declared size passes maxBytes is refused before inflating, and inflation
    // stops at the bound whatever the entry declared.
    static std::optional<std::string> ReadFirstEntry(const std::string& archiveBytes, const std::string& password,
                                                     std::size_t maxBytes);
    // A new archive holding one entry encrypted with the password (none on failure).
    static std::optional<std::string> WriteSingle(const std::string& entryName, const std::string& data,
                                                  const std::string& password);
};

} // namespace engine
