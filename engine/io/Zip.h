#pragma once

#include <optional>
#include <string>

namespace engine {

// Zip archives held in memory, protected with the traditional PKWARE password scheme.
class Zip {
public:
    // Data of the archive's first entry; none (and a log line) when the archive is damaged,
    // has no entry, or the password does not open it.
    static std::optional<std::string> ReadFirstEntry(const std::string& archiveBytes, const std::string& password);
    // A new archive holding one entry encrypted with the password (none on failure).
    static std::optional<std::string> WriteSingle(const std::string& entryName, const std::string& data,
                                                  const std::string& password);
};

} // namespace engine
