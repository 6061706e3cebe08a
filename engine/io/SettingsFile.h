#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// A JSON object of text settings read once, e.g. the secrets kept outside the source tree.
// Values are never written to the log; only keys and file names are.
class SettingsFile {
public:
    // An empty set, or one made from values (tests).
    SettingsFile() = default;
    explicit SettingsFile(std::map<std::string, std::string> values);

    // Reads the file; none (and a log line) when it is missing or not a JSON object.
    // Entries whose value is not text are skipped with a log line naming the key.
    static std::optional<SettingsFile> Load(const std::filesystem::path& path);
    // Reads the file named by an environment variable; none when unset or unreadable.
    static std::optional<SettingsFile> FromEnvironment(const char* variable = "THREEMATCH_SECRETS");

    // True when the setting is present.
    bool Has(const std::string& key) const;
    // The setting's text; none when absent.
    std::optional<std::string> Get(const std::string& key) const;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace engine
