#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain file access for the game's own files: UTF-8 text, raw bytes, folders.
// Failures are logged and reported through the result; nothing throws.
class Files {
public:
    // The default bound on a file read whole; callers reading a small kind pass their own.
    static constexpr std::size_t MaxReadBytes = 256u << 20;

    // Whole file as bytes; none when it cannot be read or is larger than maxBytes (logged).
    static std::optional<std::string> ReadBytes(const std::filesystem::path& path, std::size_t maxBytes = MaxReadBytes);
    // Whole file as UTF-8 text with a leading byte-order mark dropped.
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes = MaxReadBytes);
    // Replaces the file's content; the parent folder must exist.
    static bool WriteBytes(const std::filesystem::path& path, std::string_view bytes);
    // Writes UTF-8 text (no byte-order mark), replacing the old content.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    // Writes to a temporary file beside the target, flushes it to disk and renames it over
    // the target, so a cut-off write never leaves a half file under the real name.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    // The same for content in pieces, written one after another (no joined copy is made).
    static bool WriteAtomic(const std::filesystem::path& path, const std::vector<std::string_view>& pieces);
    // The temporary file name WriteAtomic uses for a target.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Whether anything, or a folder, is at the path (errors count as no).
    static bool Exists(const std::filesystem::path& path);
    static bool IsFolder(const std::filesystem::path& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateFolders(const std::filesystem::path& path);
    // Removes a file (not a folder); true when nothing is left under the name.
    static bool Remove(const std::filesystem::path& path);
    // Renames a file, replacing any file under the new name.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Names of the entries of a folder, sorted; empty when it cannot be listed.
    static std::vector<std::string> List(const std::filesystem::path& folder);

    // Whether the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
    static bool IsValidUtf8(std::string_view text);
    // Turns '\' separators into '/'.
    static std::string NormaliseSeparators(std::string_view path);
};

} // namespace engine
