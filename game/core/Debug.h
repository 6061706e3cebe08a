#pragma once

#include <exception>
#include <string>

namespace Util {

// The game's logging wrapper: each level reaches the engine's log only while its
// own switch is on, and every switch starts off.
class Debug {
public:
    static inline bool bLog = false;
    static inline bool bLogWarning = false;
    static inline bool bLogError = false;
    static inline bool bLogException = false;

    // An information line.
    static void Log(const std::string& message);
    // A warning line.
    static void LogWarning(const std::string& message);
    // An error line.
    static void LogError(const std::string& message);
    // The text of a caught exception.
    static void LogException(const std::exception& exception);
};

} // namespace Util
