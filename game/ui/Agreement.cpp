/*
 * Holds back an action until both switches are on and Continue is pressed. Load routes the button
 * names to the handlers, Init either runs the action or shows the panel, and each switch flips its
 * flag and refreshes the cover. OnContinue stores the consent that the next Init reads.
 */
#include "game/ui/Agreement.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/ui/ButtonBindings.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

namespace {
void Show(engine::Object* o, bool on)
{
    if (o)
        o->SetActive(on);
}
}  // namespace

void Agreement::Load(const engine::TemplateFields& fields)
{
    PrivacyCheck = fields.ObjectAt("PrivacyCheck");
    ServiceCheck = fields.ObjectAt("ServiceCheck");
    ButtonCover = fields.ObjectAt("ButtonCover");
    ButtonBindings::Bind(fields, [this](const std::string& method) {
        if (method == "OnPrivacyAgree")
            OnPrivacyAgree();
        else if (method == "OnServiceAgree")
            OnServiceAgree();
        else if (method == "OnContinue")
            OnContinue();
        else
            return false;
        // True tells the binding that the name was handled; an unknown name gives false.
        return true;
    });
}

void Agreement::Init(std::function<void()> onComplete)
{
    if (SecurityPlayerPrefs::GetInt(StoreKeys::GamePlayAgreement, 0) == 1) {
        if (onComplete)
            onComplete();
        return;
    }
    Show(PrivacyCheck, false);
    Show(ServiceCheck, false);
    Show(ButtonCover, true);
    GetObject().SetActive(true);
    OnComplete = std::move(onComplete);
}

void Agreement::OnPrivacyAgree()
{
    isAgreePrivacy = !isAgreePrivacy;
    Show(PrivacyCheck, isAgreePrivacy);
    RefreshCover();
}

void Agreement::OnServiceAgree()
{
    isAgreeService = !isAgreeService;
    Show(ServiceCheck, isAgreeService);
    RefreshCover();
}

void Agreement::RefreshCover()
{
    // Turning a switch off again puts the cover back, so Continue needs both.
    Show(ButtonCover, !(isAgreePrivacy && isAgreeService));
}

void Agreement::OnContinue()
{
    // The flags are checked here too, so consent does not depend on the cover blocking the press.
    if (!(isAgreePrivacy && isAgreeService))
        return;
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePlayAgreement, 1);
    GetObject().SetActive(false);
    // The action is taken out and the member emptied before the call, so a second press runs
    // nothing and an action that calls Init again keeps its new callback.
    if (auto done = std::move(OnComplete)) {
        OnComplete = nullptr;
        done();
    }
}
