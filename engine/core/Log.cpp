/*
 * Sends lines to one shared destination through Write: game lines first pass their level's switch,
 * while engine lines go straight through. Switches and sink are global to the process, so a change
 * affects all callers.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace engine {

namespace {

// Indexed by the numeric value of Level, so a new level needs a larger array and a case in
// LevelName.
std::array<bool, 4> g_switches{};
Log::Sink g_sink;

const char* LevelName(Log::Level level)
{
    switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    case Log::Level::Exception: return "exception";
    }
    return "?";
}

} // namespace

void Log::SetEnabled(Level level, bool on) { g_switches[static_cast<int>(level)] = on; }
bool Log::IsEnabled(Level level) { return g_switches[static_cast<int>(level)]; }
void Log::ResetSwitches() { g_switches.fill(false); }

void Log::Info(const std::string& message) { if (IsEnabled(Level::Info)) Write(Level::Info, message); }
void Log::Warning(const std::string& message) { if (IsEnabled(Level::Warning)) Write(Level::Warning, message); }
void Log::Error(const std::string& message) { if (IsEnabled(Level::Error)) Write(Level::Error, message); }
void Log::Exception(const std::string& message) { if (IsEnabled(Level::Exception)) Write(Level::Exception, message); }

void Log::EngineInfo(const std::string& message) { Write(Level::Info, message); }
void Log::EngineError(const std::string& message) { Write(Level::Error, message); }

void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

void Log::Write(Level level, const std::string& message)
{
    // A sink replaces stderr completely and gets the level as a value; the name prefix is added
    // only for stderr.
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", LevelName(level), message.c_str());
}

} // namespace engine
