/*
 * Carries a window from opening to closing. Load binds the buttons and the fixed labels, Close
 * goes to the window manager directly or by way of a close animation, and the activation hooks run
 * the one-shot actions. CloseCall therefore runs at deactivation, not when Close is called.
 */
#include "game/ui/BaseWindow.h"

#include "game/core/Debug.h"
#include "game/core/TableDataManager.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/FontManager.h"
#include "game/ui/IAniWindow.h"
#include "game/ui/TextLocalization.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

#include <utility>

void BaseWindow::Close()
{
    IAniWindow* animation = GetObject().GetComponent<IAniWindow>();
    if (!animation) {
        if (WindowManager* manager = WindowManager::Instance())
            manager->Close(this);
        return;
    }
    // A second press during the animation would otherwise add another end call and restart the
    // clip.
    if (m_closing)
        return;
    m_closing = true;
    // Registered before the clip starts, so its end cannot be missed.
    animation->AddEndAniCall([this] {
        if (WindowManager* manager = WindowManager::Instance())
            manager->Close(this);
    });
    animation->CloseAni();
}

void BaseWindow::CloseThen(std::function<void()> next)
{
    // Stored before the advertisement, since the deactivation that uses it comes only after Close.
    CloseCall = std::move(next);
    WindowManager* manager = WindowManager::Instance();
    if (manager && manager->IsInterstitial())
        manager->ShowInterstitial([this] { Close(); });
    else
        Close();
}

bool BaseWindow::OnButton(const std::string& method)
{
    if (method == "Close" || method == "ExitClick") {
        Close();
        return true;
    }
    return false;
}

void BaseWindow::Load(const engine::TemplateFields& fields)
{
    // OnButton is virtual, so the names reach the handlers of the derived window.
    ButtonBindings::Bind(fields, [this](const std::string& method) { return OnButton(method); });
    // Fixed labels named by the template follow the language with its face.
    const nlohmann::json& texts = fields.Json().value("texts", nlohmann::json::object());
    for (const auto& [path, id] : texts.items()) {
        engine::Object* object = path.empty() ? &fields.Root() : fields.Root().Find(path);
        // A bad entry is logged and skipped while the remaining labels are still set up.
        if (!object || !object->GetComponent<engine::UILabel>() || !id.is_number_integer()) {
            Util::Debug::LogError("window text missing or without an id: " + path);
            continue;
        }
        TextLocalization* text = object->GetComponent<TextLocalization>();
        // A component already on the label is reused, so it never gets two that both set its text.
        if (!text)
            text = &object->AddComponent<TextLocalization>();
        text->TextIndex = id.get<int>();
        if (!object->GetComponent<FontManager>())
            object->AddComponent<FontManager>();
    }
}

std::string BaseWindow::LocalText(int id)
{
    if (id < 0)
        return {};
    return TableDataManager::Instance().GetLocalizeText(id);
}

void BaseWindow::SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void BaseWindow::OnActivate()
{
    m_closing = false;
    // Taken out first, so an action that reopens the window sets a fresh one.
    if (auto call = std::exchange(OpenCall, nullptr))
        call();
}

void BaseWindow::OnDeactivate()
{
    m_closing = false;
    // Emptied before the call, so an action that opens and closes this window again does not run
    // twice.
    if (auto call = std::exchange(CloseCall, nullptr))
        call();
}

void BaseWindow::OnRelease()
{
    // The manager must drop its pointer before the window is gone.
    if (WindowManager* manager = WindowManager::Instance())
        manager->Forget(this);
}
