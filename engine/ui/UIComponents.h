#pragma once

namespace engine {

// Makes the interface components known to templates by their type names.
class UIComponents {
public:
    // Registers every interface component; safe to call more than once.
    static void RegisterAll();
};

}  // namespace engine
