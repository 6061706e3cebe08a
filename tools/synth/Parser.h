#pragma once

#include "Description.h"

#include <string>
#include <string_view>
#include <variant>

namespace synth {

// Reads the text format of a sound description; errors name the line.
class Parser {
public:
    struct Error {
        int line = 0;
        std::string message;
    };
    using Result = std::variant<Description, Error>;

    // Parses a whole description.
    static Result Parse(std::string_view text);
};

} // namespace synth
