#pragma once

#include "tests/support/EngineHarness.h"

#include "game/core/AppEnums.h"
#include "game/core/Enums.h"
#include "game/ui/WindowManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RecordingAudioBackend;
class RecordingUrlOpener;
class UILabel;
class UIPanel;
class UrlOpener;
}

class FrameCapture;
class GameManager;
class MatchManager;
class TutorialManager;

// Links go to a recorder for the test's length.
class LinkRecorder {
public:
    LinkRecorder();
    ~LinkRecorder();
    engine::RecordingUrlOpener* opener = nullptr;
    std::unique_ptr<engine::UrlOpener> previous;
};

// The shipped window manager with the advertisement facts set by the test, noting every
// window asked for (also those without a template).
class SpyWindowManager : public WindowManager {
public:
    std::vector<WindowIds> asked;
    bool adShowing = false;
    bool interstitialDue = false;
    // Interstitials shown; each one ends at once.
    int interstitials = 0;

    BaseWindow* Open(WindowIds id) override;
    using WindowManager::Open;
    bool IsShowAd() const override { return adShowing; }
    bool IsInterstitial() const override { return interstitialDue; }
    void ShowInterstitial(std::function<void()> done) override;
};

// The interface of the game scene headless: a camera, an interface root with the window
// manager of the shipped template, the game manager, a tutorial manager and the texts of the
// shipped text table. With art, the interface atlas is drawn at the screen's scale.
class WindowTestScene {
public:
    explicit WindowTestScene(int width = 720, int height = 1280, bool art = false);
    ~WindowTestScene();

    // Adds a match controller that the back key and the return from the background look at.
    MatchManager& AddMatch();
    // The asked windows by name, oldest first.
    std::vector<std::string> Asked() const;
    // Sets the text language.
    void SetLanguage(Language language);
    // Runs frames until closing animations are over.
    void Settle() { harness.Advance(0.5f); }
    // Clicks the button at a path below a window's root.
    bool Click(WindowIds id, const std::string& path);
    // The label at a path below a window's root, or none.
    engine::UILabel* Label(WindowIds id, const std::string& path) const;
    // The ids of the stacked windows with their depths, bottom first: "notice_window:10".
    std::vector<std::string> Stack() const;
    // The dimming background's panel, or none.
    engine::UIPanel* BackgroundPanel() const;
    // Whether the dimming background is shown.
    bool BackgroundShown() const;
    // How often the "popup" sound was played so far.
    int Popups() const;

    EngineHarness harness;
    std::unique_ptr<FrameCapture> capture;
    engine::RecordingAudioBackend* audio = nullptr;
    engine::Camera* camera = nullptr;
    engine::Object* uiRoot = nullptr;
    SpyWindowManager* windows = nullptr;
    GameManager* game = nullptr;
    TutorialManager* tutorial = nullptr;
    MatchManager* match = nullptr;
};
