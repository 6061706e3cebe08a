#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Where the analytics, attribution and push stand-ins deliver what they are told. The
// default keeps one JSON line per event in the player's data folder; tests record instead.
class EventLog {
public:
    virtual ~EventLog() = default;
    // One event of a service ("analytics", "attribution", "push") with its fields.
    virtual void Record(std::string_view service, std::string_view event, const nlohmann::ordered_json& fields) = 0;

    // The log in use (a file log in the data folder until another is set).
    static EventLog& Get();
    // Replaces the log; returns the previous one.
    static std::unique_ptr<EventLog> Set(std::unique_ptr<EventLog> log);
};

// Appends {"service","event","fields","time"} lines to a file; a failed write is logged once.
class FileEventLog : public EventLog {
public:
    // The data folder's "events.jsonl" when no file is named.
    explicit FileEventLog(std::filesystem::path file = {});
    void Record(std::string_view service, std::string_view event, const nlohmann::ordered_json& fields) override;
    // The file written.
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    bool m_warned = false;
};

} // namespace engine
