#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The persistent key-value store: string keys, string values, kept in memory and written
// whole to one file on Save. The write goes through a flushed temporary file and a rename,
// so a crash mid-write leaves the previous file intact. A file that cannot be read back is
// set aside under a new name (never deleted) and the store starts empty.
class PreferenceFile {
public:
    // Opens the store kept at path, loading it when the file exists.
    explicit PreferenceFile(std::filesystem::path path);

    // True when the key is stored.
    bool Has(const std::string& key) const;
    // The stored value; none when absent.
    std::optional<std::string> Get(const std::string& key) const;
    // Stores a value in memory; false (nothing stored) when key or value is not UTF-8.
    bool Set(const std::string& key, const std::string& value);
    // Removes a key; true when it was present.
    bool Delete(const std::string& key);
    // Removes every key.
    void Clear();
    // Writes the whole store to disk now; false when the write failed (the old file stays).
    bool Save();

    // Stored keys in order, their number, and the file.
    std::vector<std::string> Keys() const;
    size_t Size() const { return values.size(); }
    const std::filesystem::path& Path() const { return path; }
    // Where the last unreadable file was moved to, if one was set aside on load.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return setAside; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path path;
    std::map<std::string, std::string> values;
    std::optional<std::filesystem::path> setAside;
};

} // namespace engine
