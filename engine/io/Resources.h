#pragma once

#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Read-only content shipped with the game, addressed by relative paths under one root folder.
// A path that would leave the root (absolute, "..", or a link pointing outside) is refused.
class Resources {
public:
    // Sets the folder every resource path is relative to.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // Raw bytes of the resource; none when missing, refused or larger than maxBytes.
    static std::optional<std::string> ReadBytes(const std::string& path, std::size_t maxBytes = Files::MaxReadBytes);
    // Resource as UTF-8 text with a leading byte-order mark dropped.
    static std::optional<std::string> ReadText(const std::string& path, std::size_t maxBytes = Files::MaxReadBytes);
    // Resource parsed as JSON; none (and a log line) when missing, refused, too long or deep
    // (JsonText's bounds) or not valid JSON.
    static std::optional<nlohmann::json> ReadJson(const std::string& path);
    // Whether a readable file exists at the path (refused paths do not exist).
    static bool Exists(const std::string& path);
    // The file the path names inside the root; none when the path is refused.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
};

} // namespace engine
