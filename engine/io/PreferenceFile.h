#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The persistent key-value store: string keys, string values, kept in memory and written
// whole to one file on Save. The write goes through a flushed temporary file and a rename,
// so a crash mid-write leaves the previous file intact. A file that does not parse is set aside
// under a new name (never deleted) and the store starts empty; one that cannot be opened (its
// permissions, a passing error) is left where it is and never written over until it reads.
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
    // Writes the whole store to disk now; false when the write failed (the old file stays and
    // the values stay in memory for the next Save to try again).
    bool Save();

    // Larger than any store the game writes; a bigger file is not a store of ours.
    static constexpr std::size_t MaxFileBytes = 16u << 20;

    // Stored keys in order, their number, and the file.
    std::vector<std::string> Keys() const;
    size_t Size() const { return m_values.size(); }
    const std::filesystem::path& Path() const { return m_path; }
    // Where the last unreadable file was moved to, if one was set aside on load.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return m_setAside; }

    // True while the file on disk could not be opened, so its content is still unknown.
    bool Unread() const { return m_unread; }

private:
    void Load();
    // Reads and parses the file into out; false when it did not parse (it was set aside).
    bool ReadInto(std::map<std::string, std::string>& out, std::string& unreadable);
    void SetAside(const std::string& reason);

    std::filesystem::path m_path;
    std::map<std::string, std::string> m_values;
    std::optional<std::filesystem::path> m_setAside;
    bool m_unread = false;
};

} // namespace engine
