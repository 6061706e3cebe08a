#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON read from outside data with bounds: a text longer than its kind allows or nested deeper
// than any of our files is refused before parsing, so neither memory nor the stack (copies and
// dumps of a document recurse) can be run out by a hostile file.
class JsonText {
public:
    // Deeper than any template, stage or animation we write.
    static constexpr int MaxDepth = 64;
    // The default bound on a text's length; callers with small kinds pass their own.
    static constexpr std::size_t MaxBytes = 16u << 20;

    // The parsed document; none, with the reason in fault, when the text is too long, too
    // deep or not JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& fault,
                                               std::size_t maxBytes = MaxBytes, int maxDepth = MaxDepth);
    // The deepest nesting of arrays and objects in the text (strings skipped); stops counting
    // once past limit.
    static int Depth(std::string_view text, int limit);
};

} // namespace engine
