/*
 * Puts two checks on the raw text in front of nlohmann's parser: Parse compares the byte count
 * first, then has Depth walk the brackets, and builds a document only when both pass. Each refusal
 * leaves its reason in fault.
 */
#include "engine/io/JsonText.h"

namespace engine {

int JsonText::Depth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and let a
            // later bracket in it count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                // With limit 64 the scan ends at the 65th open level and returns 65, enough for
                // Parse to refuse.
                if (deepest > limit)
                    return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer is ignored; otherwise "]][[" would count as 0 deep instead of 2.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string& fault, std::size_t maxBytes,
                                              int maxDepth)
{
    if (text.size() > maxBytes) {
        fault = "text is " + std::to_string(text.size()) + " bytes, over the bound of " + std::to_string(maxBytes);
        return std::nullopt;
    }
    if (Depth(text, maxDepth) > maxDepth) {
        fault = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        fault = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

} // namespace engine
