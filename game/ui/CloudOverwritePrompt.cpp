/*
 * Opens a two-button window and turns its two callbacks into one yes-or-no answer. Install hands
 * Ask to the games service as a plain function pointer, so the service reaches the window through
 * that hook.
 */
#include "game/ui/CloudOverwritePrompt.h"

#include "game/core/Debug.h"
#include "game/services/GPGS_Manager.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/WindowManager.h"

#include <memory>
#include <utility>

void CloudOverwritePrompt::Ask(std::function<void(bool overwrite)> answer)
{
    WindowManager* windows = WindowManager::Instance();
    TwoButtonWindow* prompt = windows ? windows->Open<TwoButtonWindow>(WindowIds::two_button_window) : nullptr;
    if (!prompt) {
        Util::Debug::LogWarning("cloud save: no window to ask in; the cloud's copy is kept");
        if (answer)
            answer(false);
        return;
    }
    // Shared so that whichever button comes first answers, and only once.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto reply = [once](bool overwrite) {
        // The shared function is emptied before it is called, so a second press, even one made
        // during the call, finds nothing to run. An empty answer is skipped by the same test.
        if (auto call = std::exchange(*once, nullptr))
            call(overwrite);
    };
    prompt->SetUI(kTitleText, kBodyText, -1, "rbox_cloud", [reply] { reply(true); }, [reply] { reply(false); });
}

void CloudOverwritePrompt::Install() { GPGS_Manager::AskOverwriteNewer = &CloudOverwritePrompt::Ask; }
