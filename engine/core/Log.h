#pragma once

#include <functional>
#include <string>

namespace engine {

// Diagnostics. Game lines pass a per-level switch (all off by default); the engine's own
// error and info lines always reach stderr so faults in content are never silent.
class Log {
public:
    enum class Level { Info, Warning, Error, Exception };
    using Sink = std::function<void(Level, const std::string&)>;

    // Switches one level of game lines on or off.
    static void SetEnabled(Level level, bool on);
    // Whether game lines of that level are written.
    static bool IsEnabled(Level level);
    // Switches every level off again.
    static void ResetSwitches();

    // Game lines: written only when their level is switched on.
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Exception(const std::string& message);

    // The engine's own lines: always written.
    static void EngineInfo(const std::string& message);
    static void EngineError(const std::string& message);

    // Replaces where lines go (tests capture them); an empty sink restores stderr.
    static void SetSink(Sink sink);

private:
    static void Write(Level level, const std::string& message);
};

} // namespace engine
