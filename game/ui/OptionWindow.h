#pragma once

#include "game/core/AppEnums.h"
#include "game/ui/BackBaseWindow.h"

#include "engine/task/Task.h"

#include <string>

namespace engine {
class Object;
class UILabel;
}

// The settings and services outside play: language, how to play, notifications, the cloud
// save, support mail, the privacy and terms pages and the version.
class OptionWindow : public BackBaseWindow {
public:
    // The notification check mark, shown while notifications are on.
    engine::Object* m_notification = nullptr;
    // The licence panel, hidden on every opening.
    engine::Object* m_licence = nullptr;
    // The version label; its template text follows the version line.
    engine::UILabel* m_licenceLabel = nullptr;
    bool initOnce = false;
    std::string m_supportAddress = "support@threematch.example";
    std::string m_privacyUrl = "https://threematch.example/privacy";
    std::string m_termsUrl = "https://threematch.example/terms";

    // Shows the notification switch; builds the version label on the first opening.
    void OnInit() override;
    void LanguageClick();
    void displayhowtoplay();
    // Flips the daily notifications.
    void OnNotification();
    // Asks, then signs in when signed out and saves the progress to the cloud saved game.
    void Save();
    // Asks, then signs in when signed out and loads the progress from the cloud saved game.
    void Load();
    // Opens a mail to support with the app and device in its body.
    void Support();
    // The privacy page; the ad-test developer mode opens the ad inspector instead.
    void PrivacyPolicy();
    // The terms page; the stage-unlock developer mode unlocks the game instead.
    void TermsofService();
    void CloseSupport();

    // The mailto link of a support mail.
    static std::string SupportLink(const std::string& address, const std::string& subject, const std::string& body);

    // Checks for a finished sign-in before the cloud step: at once, then once a second.
    static constexpr int SignInChecks = 100;
    // The notice of a sign-in that did not succeed.
    static constexpr int TextSignInFailed = 2250;

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnDeactivate() override;

private:
    void Ask(int textId, void (OptionWindow::*step)());
    void SaveStep();
    void LoadStep();
    // Signs in to the games service with the loading overlay shown, then opens the cloud saved
    // game for the step; a sign-in that fails or never finishes ends with a notice.
    void SignInThen(SaveGameType type);
    engine::Task Co_SignIn(SaveGameType type);
    void ShowOverlay(bool show);

    engine::TaskHandle m_signIn;
};
