#pragma once

#include "tests/support/CallLog.h"
#include "tests/support/EngineHarness.h"

#include <chrono>
#include <memory>

namespace engine {
class Camera;
class LocalGamesService;
class FileNotificationCenter;
} // namespace engine
class AdManager;
class FirebaseManager;
class GPGS_Manager;
class GameManager;
class LocalAdNetwork;
class RecordingEventLog;
class RecordingWindowManager;
class ServiceOverlay;
class TimeManager;

// The game's services on a headless engine: a settable device clock, the stand-ins keeping
// their state in the test's own folder, the event log recorded, windows recorded, and the
// real texts and free-coin table read from the sources.
class ServicesHarness {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit ServicesHarness(int screenWidth = 720, int screenHeight = 1280);
    ~ServicesHarness();

    // The device clock in UTC, and the local time zone's offset.
    TimePoint now;
    std::chrono::seconds localOffset{0};
    // Sets now from a local wall-clock time.
    void SetLocal(int year, unsigned month, unsigned day, int hour, int minute = 0, int second = 0);
    // Moves the clock (frames are not run).
    void Pass(std::chrono::seconds span) { now += span; }

    // Runs frames (the engine's own frame time; the device clock does not move).
    void Step(int frames = 1) { h->Step(frames); }

    // Loads the interface atlas for drawing (once a FrameCapture exists on the engine).
    void LoadInterfaceAtlas(class FrameCapture& capture);

    std::unique_ptr<EngineHarness> h;
    CallLog log;
    RecordingEventLog* events = nullptr;
    engine::LocalGamesService* gamesService = nullptr;
    engine::FileNotificationCenter* notifications = nullptr;
    engine::Camera* uiCamera = nullptr;
    GameManager* game = nullptr;
    RecordingWindowManager* windows = nullptr;
    ServiceOverlay* overlay = nullptr;
    TimeManager* clock = nullptr;
    FirebaseManager* analytics = nullptr;
    AdManager* ads = nullptr;
    LocalAdNetwork* network = nullptr;
    GPGS_Manager* games = nullptr;
};
