/*
 * Keeps a player's sign-in, achievements, scores and saved games in memory, backed by one JSON
 * file. Read fills the maps on first use and Write puts the whole state back after a change. The
 * reporting and saved-game calls first ask Usable, which needs a sign-in and no simulated network
 * loss, and which also triggers that first Read. They change the state at once but hand the result
 * to ServiceQueue, so a callback does not run inside the call that caused it.
 */
#include "engine/device/GamesService.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ServiceSlot.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

GamesService& GamesService::Get() { return ServiceSlot<GamesService, LocalGamesService>::Get(); }

std::unique_ptr<GamesService> GamesService::Set(std::unique_ptr<GamesService> service)
{
    return ServiceSlot<GamesService, LocalGamesService>::Set(std::move(service));
}

LocalGamesService::LocalGamesService(std::filesystem::path file) : m_file(std::move(file)) {}

const std::filesystem::path& LocalGamesService::File() const
{
    // Filled in on first need, which is why m_file is mutable and this can stay const.
    if (m_file.empty())
        m_file = Device::DataFolder() / "games_service.json";
    return m_file;
}

void LocalGamesService::Read() const
{
    if (m_read)
        return;
    // Set before the file is touched, so a missing or unreadable file is tried once and the
    // service then carries on with empty state. Later edits to the file on disk are not picked up.
    m_read = true;
    auto text = Files::ReadText(File());
    if (!text)
        return;
    try {
        const nlohmann::json j = nlohmann::json::parse(*text);
        // Absent keys fall back to the default, while a value of the wrong type throws and ends in
        // the handler below.
        m_signedIn = j.value("signed_in", false);
        // Each section is held in a local: iterating a temporary's items would outlive it.
        const nlohmann::json achievements = j.value("achievements", nlohmann::json::object());
        const nlohmann::json leaderboards = j.value("leaderboards", nlohmann::json::object());
        const nlohmann::json saves = j.value("saves", nlohmann::json::object());
        for (const auto& [id, v] : achievements.items())
            m_achievements[id] = v.get<double>();
        for (const auto& [id, v] : leaderboards.items())
            m_leaderboards[id] = v.get<long long>();
        for (const auto& [name, s] : saves.items()) {
            Copy copy;
            auto bytes = Crypto::Base64Decode(s.value("data", ""));
            // Data that does not decode costs only this one save; the others still load.
            if (!bytes)
                continue;
            copy.data.assign(bytes->begin(), bytes->end());
            copy.playedTimeMs = s.value("played_time_ms", 0LL);
            copy.description = s.value("description", "");
            // A missing or unparsable time becomes the clock's epoch instead of rejecting the
            // save.
            copy.modified = DeviceClock::ParseIso(s.value("modified", "")).value_or(TimePoint{});
            m_saves[name] = std::move(copy);
        }
    } catch (const std::exception& e) {
        Log::Warning("games service: " + File().string() + " unreadable (" + e.what() + "), starting empty");
        // The exception may come halfway through a section, so everything already loaded is
        // dropped to avoid running on a mix of read and missing entries.
        m_signedIn = false;
        m_achievements.clear();
        m_leaderboards.clear();
        m_saves.clear();
    }
}

void LocalGamesService::Write()
{
    // The ordered variant keeps keys in insertion order, so the sections appear in the file in the
    // order written here.
    nlohmann::ordered_json j;
    j["signed_in"] = m_signedIn;
    j["achievements"] = nlohmann::ordered_json::object();
    for (const auto& [id, v] : m_achievements)
        j["achievements"][id] = v;
    j["leaderboards"] = nlohmann::ordered_json::object();
    for (const auto& [id, v] : m_leaderboards)
        j["leaderboards"][id] = v;
    j["saves"] = nlohmann::ordered_json::object();
    for (const auto& [name, copy] : m_saves) {
        j["saves"][name] = {{"played_time_ms", copy.playedTimeMs},
                            {"description", copy.description},
                            {"modified", DeviceClock::IsoText(copy.modified)},
                            {"data", Crypto::Base64Encode(std::string(copy.data.begin(), copy.data.end()))}};
    }
    if (!Files::WriteAtomic(File(), j.dump(2) + "\n"))
        Log::Warning("games service: cannot write " + File().string());
}

bool LocalGamesService::IsAuthenticated() const
{
    Read();
    return m_signedIn;
}

void LocalGamesService::Authenticate(std::function<void(bool success)> done)
{
    Read();
    // The outcome is fixed now and captured by value; changing failSignIn or networkLost before
    // the callback runs does not alter it.
    const bool ok = !failSignIn && !networkLost;
    // The file is written only when the state really changes. A failed attempt leaves an earlier
    // sign-in as it was.
    if (ok && !m_signedIn) {
        m_signedIn = true;
        Write();
    }
    ServiceQueue::Post([done = std::move(done), ok] {
        if (done)
            done(ok);
    });
}

void LocalGamesService::SignOut()
{
    Read();
    // Only the flag is cleared. Scores, achievements and saves stay and are usable again after the
    // next sign-in.
    m_signedIn = false;
    Write();
}

void LocalGamesService::ReportScore(const std::string& id, long long value, std::function<void(bool)> done)
{
    // Usable has to come before the map is touched, since it loads the file through
    // IsAuthenticated.
    const bool ok = Usable() && !id.empty();
    if (ok) {
        // Keeps the best score: with 500 stored, a report of 300 leaves 500 and one of 700
        // replaces it. A first score is stored as given, so even a negative one is kept rather
        // than compared with zero.
        auto [it, added] = m_leaderboards.emplace(id, value);
        if (!added)
            it->second = std::max(it->second, value);
        Write();
    }
    ServiceQueue::Post([done = std::move(done), ok] {
        if (done)
            done(ok);
    });
}

void LocalGamesService::ReportProgress(const std::string& id, double value, std::function<void(bool)> done)
{
    const bool ok = Usable() && !id.empty();
    if (ok) {
        // A new id starts at 0.0. Progress does not go down and stays within 0 to 100: after 40, a
        // report of 25 leaves 40, and a report of 130 gives 100.
        double& progress = m_achievements[id];
        progress = std::clamp(std::max(progress, value), 0.0, 100.0);
        Write();
    }
    ServiceQueue::Post([done = std::move(done), ok] {
        if (done)
            done(ok);
    });
}

void LocalGamesService::ShowScreen(Screen screen)
{
    // There is no callback to carry a failure, so the request is simply dropped.
    if (!Usable())
        return;
    ServiceQueue::Post([this, screen] { ScreenRequested.Raise(screen); });
}

void LocalGamesService::OpenSavedGame(const std::string& name, std::function<void(bool ok, SavedGameInfo info)> done)
{
    const bool ok = Usable() && !name.empty();
    SavedGameInfo info;
    if (ok) {
        // The waiting copy is not tied to a name; it is settled against the first save opened
        // successfully. With 60000 ms stored, a copy of 90000 ms replaces it, while one of 60000
        // ms loses because a tie keeps the stored save. It is reset either way, so it takes part
        // in one open only.
        if (conflict) {
            auto it = m_saves.find(name);
            if (it == m_saves.end() || conflict->playedTimeMs > it->second.playedTimeMs)
                m_saves[name] = *conflict;
            conflict.reset();
            Write();
        }
        // Opening a name that has no save still succeeds; the caller tells the difference by
        // info.exists.
        if (auto it = m_saves.find(name); it != m_saves.end()) {
            info.exists = true;
            info.playedTimeMs = it->second.playedTimeMs;
            info.description = it->second.description;
            info.modified = it->second.modified;
        }
    }
    ServiceQueue::Post([done = std::move(done), ok, info] {
        if (done)
            done(ok, info);
    });
}

void LocalGamesService::CommitUpdate(const std::string& name, const Bytes& data, std::int64_t playedTimeMs,
                                     const std::string& description, std::function<void(bool ok)> done)
{
    const bool ok = Usable() && !name.empty();
    if (ok) {
        // Replaces the stored copy whatever its played time, as the longest-time rule applies only
        // while opening.
        m_saves[name] = Copy{data, playedTimeMs, description, DeviceClock::UtcNow()};
        Write();
    }
    ServiceQueue::Post([done = std::move(done), ok] {
        if (done)
            done(ok);
    });
}

void LocalGamesService::ReadBinaryData(const std::string& name, std::function<void(bool ok, Bytes data)> done)
{
    // A name without a save gives ok with empty data, so ok alone does not show that the save
    // exists.
    const bool ok = Usable();
    Bytes data;
    if (ok) {
        if (auto it = m_saves.find(name); it != m_saves.end())
            data = it->second.data;
    }
    // The lambda is mutable so that the captured bytes can be moved on to the callback instead of
    // copied again.
    ServiceQueue::Post([done = std::move(done), ok, data = std::move(data)]() mutable {
        if (done)
            done(ok, std::move(data));
    });
}

std::map<std::string, double> LocalGamesService::Achievements() const
{
    Read();
    return m_achievements;
}

std::map<std::string, long long> LocalGamesService::Leaderboards() const
{
    Read();
    return m_leaderboards;
}

std::optional<LocalGamesService::Copy> LocalGamesService::Stored(const std::string& name) const
{
    // Goes through Read rather than Usable, so it also answers while signed out or with
    // networkLost set.
    Read();
    if (auto it = m_saves.find(name); it != m_saves.end())
        return it->second;
    return std::nullopt;
}

void LocalGamesService::Store(const std::string& name, const Copy& copy)
{
    Read();
    // Takes the copy exactly as given, including its modified time, unlike CommitUpdate, which
    // stamps the current one.
    m_saves[name] = copy;
    Write();
}

} // namespace engine
