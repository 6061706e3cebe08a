/*
 * Turns each recorded event into one line of JSON appended to a file, opening and closing that
 * file on every call.
 */
#include "engine/device/EventLog.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ServiceSlot.h"
#include "engine/device/DeviceClock.h"

#include <chrono>
#include <fstream>

namespace engine {

EventLog& EventLog::Get() { return ServiceSlot<EventLog, FileEventLog>::Get(); }

std::unique_ptr<EventLog> EventLog::Set(std::unique_ptr<EventLog> log)
{
    return ServiceSlot<EventLog, FileEventLog>::Set(std::move(log));
}

FileEventLog::FileEventLog(std::filesystem::path file) : m_file(std::move(file)) {}

void FileEventLog::Record(std::string_view service, std::string_view event, const nlohmann::ordered_json& fields)
{
    // The path is settled on the first record rather than in the constructor, so File() is empty
    // until then if none was given.
    if (m_file.empty())
        m_file = Device::DataFolder() / "events.jsonl";
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = event;
    line["fields"] = fields;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(DeviceClock::UtcNow().time_since_epoch()).count();
    std::ofstream out(m_file, std::ios::app);
    out << line.dump() << '\n';
    // A failed open shows up here too, because the stream stays failed through the write.
    if (!out && !m_warned) {
        m_warned = true;
        Log::Warning("event log: cannot write " + m_file.string());
    }
}

} // namespace engine
