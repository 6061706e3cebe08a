/*
 * Keeps the notification permission, the channels and the scheduled notifications in memory and
 * mirrors them to one JSON file. Each operation that uses this state calls Read first, which loads
 * the file once, and those that change it finish with Write, which replaces the whole file.
 * Nothing here fires a notification: scheduled entries are only stored and listed. Only the answer
 * to a permission request goes through ServiceQueue; the other calls take effect before they
 * return.
 */
#include "engine/device/NotificationCenter.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ServiceSlot.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {

NotificationCenter& NotificationCenter::Get() { return ServiceSlot<NotificationCenter, FileNotificationCenter>::Get(); }

std::unique_ptr<NotificationCenter> NotificationCenter::Set(std::unique_ptr<NotificationCenter> centre)
{
    return ServiceSlot<NotificationCenter, FileNotificationCenter>::Set(std::move(centre));
}

FileNotificationCenter::FileNotificationCenter(std::filesystem::path file) : m_file(std::move(file)) {}

const std::filesystem::path& FileNotificationCenter::File() const
{
    // Asks for the data folder on first use instead of in the constructor, then keeps the result.
    if (m_file.empty())
        m_file = Device::DataFolder() / "notifications.json";
    return m_file;
}

void FileNotificationCenter::Read() const
{
    if (m_read)
        return;
    // Marked before the attempt, so a missing or broken file is not tried again. Without this flag
    // each call would reload the file over the lists and append their entries a second time.
    m_read = true;
    std::ifstream in(File());
    if (!in)
        return;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        // Without a boolean here m_permission stays unset, which means the player has not been
        // asked yet, as distinct from having refused.
        if (j.contains("permission") && j["permission"].is_boolean())
            m_permission = j["permission"].get<bool>();
        for (const auto& c : j.value("channels", nlohmann::json::array())) {
            Channel ch;
            // The id is the one required field: at() throws when it is missing, and the handler
            // below then discards the whole state. The other fields fall back to the same defaults
            // as a new Channel.
            ch.id = c.at("id").get<std::string>();
            ch.name = c.value("name", "");
            ch.description = c.value("description", "");
            ch.importance = c.value("importance", 3);
            ch.showBadge = c.value("show_badge", true);
            ch.bypassDnd = c.value("bypass_dnd", false);
            ch.lights = c.value("lights", false);
            ch.vibration = c.value("vibration", false);
            m_channels.push_back(ch);
        }
        for (const auto& n : j.value("scheduled", nlohmann::json::array())) {
            Notification note;
            note.channel = n.value("channel", "");
            note.title = n.value("title", "");
            note.text = n.value("text", "");
            note.showTimestamp = n.value("show_timestamp", true);
            note.style = n.value("style", "");
            // A missing or unparsable time becomes the clock's epoch, the same value a new
            // Notification starts with.
            note.fireTime = DeviceClock::ParseIso(n.value("fire_time", "")).value_or(TimePoint{});
            note.repeat = std::chrono::seconds(n.value("repeat_seconds", 0LL));
            m_scheduled.push_back(note);
        }
    } catch (const std::exception& e) {
        Log::Warning("notifications: " + File().string() + " unreadable (" + e.what() + "), starting empty");
        // Entries read before the error are thrown away too, so the result is either the full file
        // or an empty state.
        m_permission.reset();
        m_channels.clear();
        m_scheduled.clear();
    }
}

void FileNotificationCenter::Write()
{
    nlohmann::ordered_json j;
    // The key is left out while the player has not been asked, so the next start can still tell
    // that from a refusal.
    if (m_permission)
        j["permission"] = *m_permission;
    j["channels"] = nlohmann::ordered_json::array();
    for (const Channel& c : m_channels) {
        j["channels"].push_back({{"id", c.id},
                                 {"name", c.name},
                                 {"description", c.description},
                                 {"importance", c.importance},
                                 {"show_badge", c.showBadge},
                                 {"bypass_dnd", c.bypassDnd},
                                 {"lights", c.lights},
                                 {"vibration", c.vibration}});
    }
    j["scheduled"] = nlohmann::ordered_json::array();
    for (const Notification& n : m_scheduled) {
        j["scheduled"].push_back({{"channel", n.channel},
                                  {"title", n.title},
                                  {"text", n.text},
                                  {"show_timestamp", n.showTimestamp},
                                  {"style", n.style},
                                  {"fire_time", DeviceClock::IsoText(n.fireTime)},
                                  {"repeat_seconds", n.repeat.count()}});
    }
    // A failed write is only logged; the state in memory stays changed and the next Write tries
    // again with all of it.
    if (!Files::WriteAtomic(File(), j.dump(2) + "\n"))
        Log::Warning("notifications: cannot write " + File().string());
}

bool FileNotificationCenter::HasPermission() const
{
    Read();
    // Not asked yet counts as not allowed, and checking does not prompt.
    return m_permission.value_or(false);
}

void FileNotificationCenter::RequestPermission(std::function<void(bool granted)> answer)
{
    Read();
    // The prompt is answered once and then remembered. If the first request was granted, setting
    // grantOnRequest to false later changes nothing, and the stored true is returned again.
    if (!m_permission) {
        m_permission = grantOnRequest;
        Write();
    }
    // Copied out so that the queued call needs nothing from this object when it runs.
    const bool granted = *m_permission;
    ServiceQueue::Post([answer = std::move(answer), granted] {
        if (answer)
            answer(granted);
    });
}

std::optional<NotificationCenter::Channel> FileNotificationCenter::GetChannel(const std::string& id) const
{
    Read();
    for (const Channel& c : m_channels)
        if (c.id == id)
            return c;
    return std::nullopt;
}

void FileNotificationCenter::RegisterChannel(const Channel& channel)
{
    Read();
    // Removing the old entry first keeps ids unique. Registering an existing id therefore replaces
    // all its settings and moves it to the end of the list.
    std::erase_if(m_channels, [&](const Channel& c) { return c.id == channel.id; });
    m_channels.push_back(channel);
    Write();
}

void FileNotificationCenter::DeleteChannel(const std::string& id)
{
    Read();
    // Notifications already scheduled on this channel stay in the list. An unknown id removes
    // nothing, though the file is still written.
    std::erase_if(m_channels, [&](const Channel& c) { return c.id == id; });
    Write();
}

void FileNotificationCenter::CancelAllScheduled()
{
    Read();
    // Channels and the permission are kept; only the schedule is emptied.
    m_scheduled.clear();
    Write();
}

// Shown notifications are not tracked here, so there is nothing to remove.
void FileNotificationCenter::CancelAllDisplayed() {}

void FileNotificationCenter::Schedule(const Notification& notification)
{
    Read();
    // Added without comparing, so scheduling the same notification twice lists it twice. An entry
    // also stays after its fireTime has passed, until CancelAllScheduled.
    m_scheduled.push_back(notification);
    Write();
}

std::vector<NotificationCenter::Notification> FileNotificationCenter::Scheduled() const
{
    Read();
    // Returns a copy, so the caller can go through it while scheduling or cancelling.
    return m_scheduled;
}

} // namespace engine
