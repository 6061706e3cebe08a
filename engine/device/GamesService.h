#pragma once

#include "engine/core/Event.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The platform's games service: a signed-in player, achievements, leaderboards and named
// saved games. Every result arrives on a later frame, on the main thread.
class GamesService {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Bytes = std::vector<std::uint8_t>;

    // What is known of a saved game without reading it.
    struct SavedGameInfo {
        bool exists = false;
        std::int64_t playedTimeMs = 0;
        std::string description;
        TimePoint modified{};
    };
    enum class Screen { Achievements, Leaderboards };

    virtual ~GamesService() = default;

    virtual bool IsAuthenticated() const = 0;
    // The interactive sign-in.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // Forgets the player (the stand-in's own sign-out; the game never calls it).
    virtual void SignOut() = 0;
    virtual void ReportScore(const std::string& id, long long value, std::function<void(bool)> done) = 0;
    virtual void ReportProgress(const std::string& id, double value, std::function<void(bool)> done) = 0;
    // Opens the service's own screen.
    virtual void ShowScreen(Screen screen) = 0;
    // Opens a saved game, resolving conflicts by the longest played time.
    virtual void OpenSavedGame(const std::string& name, std::function<void(bool ok, SavedGameInfo info)> done) = 0;
    // Writes an opened saved game.
    virtual void CommitUpdate(const std::string& name, const Bytes& data, std::int64_t playedTimeMs,
                              const std::string& description, std::function<void(bool ok)> done) = 0;
    // Reads an opened saved game.
    virtual void ReadBinaryData(const std::string& name, std::function<void(bool ok, Bytes data)> done) = 0;

    // What it holds, for its screens.
    virtual std::map<std::string, double> Achievements() const = 0;
    virtual std::map<std::string, long long> Leaderboards() const = 0;

    // Raised when a screen of the service is to be shown.
    Event<Screen> ScreenRequested;

    // The service in use (the local stand-in until another is set).
    static GamesService& Get();
    // Replaces the service; returns the previous one.
    static std::unique_ptr<GamesService> Set(std::unique_ptr<GamesService> service);
};

// The stand-in: state in "games_service.json" in the data folder, written whole after each
// change. Sign-in failure, a conflicting copy and network loss can be set.
class LocalGamesService : public GamesService {
public:
    explicit LocalGamesService(std::filesystem::path file = {});

    // The next interactive sign-ins fail (the player cancels).
    bool failSignIn = false;
    // Every call fails as without a network.
    bool networkLost = false;
    // A second copy another device wrote; the next open resolves it by the longest played time.
    struct Copy {
        Bytes data;
        std::int64_t playedTimeMs = 0;
        std::string description;
        TimePoint modified{};
    };
    std::optional<Copy> conflict;

    bool IsAuthenticated() const override;
    void Authenticate(std::function<void(bool success)> done) override;
    void SignOut() override;
    void ReportScore(const std::string& id, long long value, std::function<void(bool)> done) override;
    void ReportProgress(const std::string& id, double value, std::function<void(bool)> done) override;
    void ShowScreen(Screen screen) override;
    void OpenSavedGame(const std::string& name, std::function<void(bool ok, SavedGameInfo info)> done) override;
    void CommitUpdate(const std::string& name, const Bytes& data, std::int64_t playedTimeMs,
                      const std::string& description, std::function<void(bool ok)> done) override;
    void ReadBinaryData(const std::string& name, std::function<void(bool ok, Bytes data)> done) override;
    std::map<std::string, double> Achievements() const override;
    std::map<std::string, long long> Leaderboards() const override;

    // The saved game as stored (tests), or none.
    std::optional<Copy> Stored(const std::string& name) const;
    // Replaces a stored saved game (tests damage or forge copies).
    void Store(const std::string& name, const Copy& copy);
    // The file the state is kept in.
    const std::filesystem::path& File() const;

private:
    void Read() const;
    void Write();
    bool Usable() const { return !networkLost && IsAuthenticated(); }

    mutable std::filesystem::path m_file;
    mutable bool m_read = false;
    mutable bool m_signedIn = false;
    mutable std::map<std::string, double> m_achievements;
    mutable std::map<std::string, long long> m_leaderboards;
    mutable std::map<std::string, Copy> m_saves;
};

} // namespace engine
