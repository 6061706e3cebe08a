/*
 * Handles the settings buttons, which OnButton maps by name to methods that open windows, flip the
 * notification switch or open outside links. Cloud saving and loading take a longer path: Ask
 * shows a notice, its button runs SaveStep or LoadStep, and SignInThen starts Co_SignIn, which
 * opens the saved game once the player is signed in. m_signIn holds that one task, so a new
 * request replaces the old one and closing the window ends it together with its loading overlay.
 */
#include "game/ui/OptionWindow.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/TimeManager.h"
#include "game/services/GPGS_Manager.h"
#include "game/ui/CloudOverwritePrompt.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

#include <cctype>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* kSavedGame = "zq_sd";

// Percent-escapes everything but the unreserved characters, so a space is %20.
std::string UrlEscape(const std::string& text)
{
    std::string out;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, and a
    // negative char would print as more than two hex digits. UTF-8 text is escaped byte by byte,
    // so "é" becomes %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing null: a line break gives
            // "%0A".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

std::string OptionWindow::SupportLink(const std::string& address, const std::string& subject, const std::string& body)
{
    // Subject and body are escaped so that an "&" or a line break in them cannot end the field
    // early. The address goes in as it is and must already be valid in a link.
    return "mailto:" + address + "?subject=" + UrlEscape(subject) + "&body=" + UrlEscape(body);
}

void OptionWindow::OnInit()
{
    TimeManager* time = TimeManager::Instance();
    WindowManager::SetActive(m_notification, time && time->IsNotification());
    WindowManager::SetActive(m_licence, false);
    // The label's own text is read back and put below the version line, so a second pass would
    // stack another version line on top. The flag limits this to one pass.
    if (!initOnce && m_licenceLabel) {
        initOnce = true;
        const std::string tail = m_licenceLabel->Text();
        m_licenceLabel->SetText("ver- " + engine::AppInfo::Version() + " / " + engine::AppInfo::Platform() +
                                (tail.empty() ? "" : "\n" + tail));
    }
}

void OptionWindow::LanguageClick()
{
    if (WindowManager* manager = WindowManager::Instance())
        manager->Open(WindowIds::language_window);
}

void OptionWindow::displayhowtoplay()
{
    if (WindowManager* manager = WindowManager::Instance())
        manager->Open(WindowIds::game_info_window);
}

void OptionWindow::OnNotification()
{
    TimeManager* time = TimeManager::Instance();
    if (!time)
        return;
    time->SetNotification(!time->IsNotification());
    // The mark is set from what TimeManager reports after the change, not from the value asked
    // for.
    WindowManager::SetActive(m_notification, time->IsNotification());
}

// The step is a member function that NoticeWindow runs once its button has closed the notice. It
// is called on this window, which therefore has to outlive the notice.
void OptionWindow::Ask(int textId, void (OptionWindow::*step)())
{
    WindowManager* manager = WindowManager::Instance();
    NoticeWindow* notice = manager ? manager->Open<NoticeWindow>(WindowIds::notice_window) : nullptr;
    if (notice)
        notice->notice_setting(LocalText(textId), [this, step] { (this->*step)(); });
}

void OptionWindow::Save() { Ask(191, &OptionWindow::SaveStep); }

// The button's action; the overload that takes TemplateFields reads the window's template instead.
void OptionWindow::Load() { Ask(194, &OptionWindow::LoadStep); }

void OptionWindow::SaveStep()
{
    // A newer copy in the cloud is replaced only when the player says so.
    CloudOverwritePrompt::Install();
    SignInThen(SaveGameType::Save);
}

void OptionWindow::LoadStep() { SignInThen(SaveGameType::Load); }

void OptionWindow::SignInThen(SaveGameType type)
{
    // Two sign-ins at once would both open the saved game and would share one overlay.
    StopTask(m_signIn);
    m_signIn = StartTask(Co_SignIn(type));
}

engine::Task OptionWindow::Co_SignIn(SaveGameType type)
{
    ShowOverlay(true);
    // Shared with the login callback, which may answer after this task has ended or been stopped;
    // the flag lives as long as either side holds it.
    auto refused = std::make_shared<bool>(false);
    if (GPGS_Manager* gpgs = GPGS_Manager::Instance())
        gpgs->LoginGPGS([refused](bool success) { *refused = !success; });
    else
        *refused = true;
    // The first check comes before any wait, so a player who is already signed in goes straight
    // on. Otherwise there are up to 100 checks a second apart, about 100 s in all. Without a
    // GPGS_Manager the refused flag is already set, and the loop ends on its first pass.
    for (int check = 0; check < SignInChecks; ++check) {
        GPGS_Manager* gpgs = GPGS_Manager::Instance();
        if (gpgs && gpgs->IsAuthenticated()) {
            ShowOverlay(false);
            gpgs->OpenSavedGame(kSavedGame, type, true, true, LoadingType::Circle);
            co_return;
        }
        // A sign-in the service refused will not finish later: no point in waiting it out.
        if (*refused)
            break;
        co_await engine::WaitSeconds{1.0f};
    }
    // Reached after a refusal or when the checks run out; success has returned from inside the
    // loop. The overlay goes first, so it does not cover the notice.
    ShowOverlay(false);
    Util::Debug::LogWarning("option: games-service sign-in failed, no cloud save or load");
    WindowManager* manager = WindowManager::Instance();
    if (NoticeWindow* notice = manager ? manager->Open<NoticeWindow>(WindowIds::notice_window) : nullptr)
        notice->notice_setting(LocalText(TextSignInFailed), nullptr);
}

void OptionWindow::ShowOverlay(bool show)
{
    if (Loading* overlay = Loading::Instance())
        overlay->SetShow(show, LoadingType::Circle);
}

void OptionWindow::OnDeactivate()
{
    // A sign-in left behind by a closed window takes its overlay with it.
    if (IsTaskRunning(m_signIn)) {
        // A stopped task never gets to its own ShowOverlay(false), so the overlay has to be
        // removed here.
        StopTask(m_signIn);
        ShowOverlay(false);
    }
    BackBaseWindow::OnDeactivate();
}

void OptionWindow::Support()
{
    std::string body = "Support Mail.\nApp Version: " + engine::AppInfo::Version() +
                       "\nDevice Model : " + engine::AppInfo::Platform() + "\nDevice OS : " +
                       engine::AppInfo::Platform() + "\n\n";
    engine::Device::OpenURL(SupportLink(m_supportAddress, engine::AppInfo::ProductName(), body));
}

void OptionWindow::PrivacyPolicy()
{
    // Player builds never see the ad-test mode: it answers false there.
    if (GameManager::AdTest()) {
        Util::Debug::Log("option: ad-test mode, the ad inspector stands in for the privacy page");
        return;
    }
    engine::Device::OpenURL(m_privacyUrl);
}

void OptionWindow::TermsofService()
{
    GameManager* game = GameManager::Instance();
    // When ModeCheck answers true, it has taken the tap and the page stays closed.
    if (game && game->ModeCheck())
        return;
    engine::Device::OpenURL(m_termsUrl);
}

void OptionWindow::CloseSupport() { WindowManager::SetActive(m_licence, false); }

bool OptionWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"LanguageClick", &OptionWindow::LanguageClick},
                {"displayhowtoplay", &OptionWindow::displayhowtoplay},
                {"OnNotification", &OptionWindow::OnNotification},
                {"Save", &OptionWindow::Save},
                {"Load", &OptionWindow::Load},
                {"Support", &OptionWindow::Support},
                {"PrivacyPolicy", &OptionWindow::PrivacyPolicy},
                {"TermsofService", &OptionWindow::TermsofService},
                {"CloseSupport", &OptionWindow::CloseSupport}}) ||
           BackBaseWindow::OnButton(method);
}

void OptionWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    // These two objects are optional in the template. When one is missing the pointer is null, and
    // it is passed on to WindowManager::SetActive as it is.
    m_notification = fields.Has("m_notification") ? fields.ObjectAt("m_notification") : nullptr;
    m_licence = fields.Has("m_licence") ? fields.ObjectAt("m_licence") : nullptr;
    m_licenceLabel = fields.ComponentAt<engine::UILabel>("m_licenceLabel");
    // The current value is handed in as the fallback, so the defaults from the class serve a
    // template without these fields.
    m_supportAddress = fields.String("m_supportAddress", m_supportAddress);
    m_privacyUrl = fields.String("m_privacyUrl", m_privacyUrl);
    m_termsUrl = fields.String("m_termsUrl", m_termsUrl);
}
