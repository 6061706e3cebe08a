/*
 * Tests a level's static switch at the moment of the call, so a switch flipped while the game runs
 * counts from the next message; a message dropped while its switch is off is not kept.
 */
#include "game/core/Debug.h"

#include "engine/core/Log.h"

namespace Util {

void Debug::Log(const std::string& message)
{
    if (bLog)
        engine::Log::Info(message);
}

void Debug::LogWarning(const std::string& message)
{
    if (bLogWarning)
        engine::Log::Warning(message);
}

void Debug::LogError(const std::string& message)
{
    if (bLogError)
        engine::Log::Error(message);
}

void Debug::LogException(const std::exception& exception)
{
    if (bLogException)
        engine::Log::Exception(exception.what());
}

} // namespace Util
