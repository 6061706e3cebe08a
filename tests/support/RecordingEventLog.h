#pragma once

#include "engine/device/EventLog.h"

#include <string>
#include <vector>

// Keeps what the services' stand-ins log, in order, for tests to read.
class RecordingEventLog : public engine::EventLog {
public:
    struct Entry {
        std::string service;
        std::string event;
        nlohmann::ordered_json fields;
    };

    void Record(std::string_view service, std::string_view event, const nlohmann::ordered_json& fields) override
    {
        entries.push_back({std::string(service), std::string(event), fields});
    }
    // Entries of one service, as "event {fields}" lines.
    std::vector<std::string> Lines(const std::string& service) const
    {
        std::vector<std::string> out;
        for (const Entry& e : entries)
            if (e.service == service)
                out.push_back(e.event + " " + e.fields.dump());
        return out;
    }
    // How many entries of a service have this event name.
    int Count(const std::string& service, const std::string& event) const
    {
        int n = 0;
        for (const Entry& e : entries)
            n += e.service == service && e.event == event;
        return n;
    }

    std::vector<Entry> entries;
};
