#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Local notifications of the device: the permission, channels and scheduled notifications.
// The default stand-in keeps them in "notifications.json" in the player's data folder.
class NotificationCenter {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;
        bool showBadge = true;
        bool bypassDnd = false;
        bool lights = false;
        bool vibration = false;
    };
    struct Notification {
        std::string channel;
        std::string title;
        std::string text;
        bool showTimestamp = true;
        std::string style; // "bigtext" or empty
        TimePoint fireTime{};
        std::chrono::seconds repeat{0}; // 0: once
    };

    virtual ~NotificationCenter() = default;

    // Whether the player allowed notifications.
    virtual bool HasPermission() const = 0;
    // Asks the player; the answer arrives on a later frame.
    virtual void RequestPermission(std::function<void(bool granted)> answer) = 0;
    // A registered channel, or none.
    virtual std::optional<Channel> GetChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    // Cancels every scheduled notification, and removes every shown one.
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    // Schedules one notification.
    virtual void Schedule(const Notification& notification) = 0;
    // What is scheduled now.
    virtual std::vector<Notification> Scheduled() const = 0;

    // The centre in use (the file stand-in until another is set).
    static NotificationCenter& Get();
    // Replaces the centre; returns the previous one.
    static std::unique_ptr<NotificationCenter> Set(std::unique_ptr<NotificationCenter> centre);
};

// The stand-in: state in a JSON file, written whole after every change. The permission
// prompt answers with the settable grant (true unless set).
class FileNotificationCenter : public NotificationCenter {
public:
    // The data folder's "notifications.json" when no file is named.
    explicit FileNotificationCenter(std::filesystem::path file = {});

    // What the permission prompt answers.
    bool grantOnRequest = true;

    bool HasPermission() const override;
    void RequestPermission(std::function<void(bool granted)> answer) override;
    std::optional<Channel> GetChannel(const std::string& id) const override;
    void RegisterChannel(const Channel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void Schedule(const Notification& notification) override;
    std::vector<Notification> Scheduled() const override;

    // The file the state is kept in.
    const std::filesystem::path& File() const;

private:
    void Read() const;
    void Write();

    mutable std::filesystem::path m_file;
    mutable bool m_read = false;
    mutable std::optional<bool> m_permission;
    mutable std::vector<Channel> m_channels;
    mutable std::vector<Notification> m_scheduled;
};

} // namespace engine
