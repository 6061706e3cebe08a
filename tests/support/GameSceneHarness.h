#pragma once

#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Object;
class RecordingAudioBackend;
}

class GameManager;
class MatchManager;
class RecordingPlatformServices;
class StageItem;
class StageItemManager;

// The whole game scene headless, built from its template, with its progress in a data folder
// of the test's own (the real encrypted file), the device language from a locale text,
// recording platform services and sound, and the interface drawn into memory.
class GameSceneHarness {
public:
    // With draw off nothing is drawn (logic tests run faster); Save then saves nothing.
    GameSceneHarness(const std::filesystem::path& dataFolder, int width = 720, int height = 1280,
        const std::string& locale = "en_US.UTF-8", bool draw = false);
    ~GameSceneHarness();
    GameSceneHarness(const GameSceneHarness&) = delete;
    GameSceneHarness& operator=(const GameSceneHarness&) = delete;

    // Binds the encrypted store to the progress file in a data folder, as a new run of the game would.
    static void OpenStore(const std::filesystem::path& dataFolder);

    // Builds the game scene (unless built) and runs frames until the start-up has left the title (at most 5 s);
    // false when it never did.
    bool Start();
    // Builds the game scene only; the start-up begins with the next frame.
    void Build();
    // Lets moving things settle: the list's spring, reveals, tweens.
    void Settle(float seconds = 1.5f);
    // The list's scroll ends at once where it was heading.
    void FinishScroll();

    // The button now showing a stage, or none.
    StageItem* Button(int stage) const;
    // A tap at the centre of an interface object.
    void Tap(const engine::Object& object);
    // The frame as it stands now, saved under the test output folder.
    std::filesystem::path Save(const std::string& fileName);

    EngineHarness engine;
    std::unique_ptr<FrameCapture> capture;
    engine::RecordingAudioBackend* audio = nullptr;
    RecordingPlatformServices* services = nullptr;
    GameManager* game = nullptr;
    StageItemManager* list = nullptr;
    MatchManager* match = nullptr;

private:
    std::filesystem::path m_previousRoot;
};
