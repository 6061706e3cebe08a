#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A file's bytes mapped read-only into memory: large files are read without a copy of their
// own, and their pages count as the system's file cache rather than the program's memory.
class MappedFile {
public:
    // Maps the whole file; empty (Valid() false) when it is missing, empty or unreadable.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Whether the file was mapped.
    bool Valid() const { return m_data != nullptr; }
    // The bytes (empty when not mapped).
    std::string_view Bytes() const { return {static_cast<const char*>(m_data), m_size}; }
    // Drops the pages of a part of the bytes from this program's memory once they have been
    // read; they stay readable (read again from the file when touched).
    void Release(std::string_view part) const;

private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace engine
