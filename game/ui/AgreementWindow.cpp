/*
 * Composes a label text with two tappable links and turns the two buttons into a stored acceptance
 * or a quit. SetUI supplies the follow-up action, OnInit fills the label at every opening, and
 * OnClickOk stores, closes and continues in that order.
 */
#include "game/ui/AgreementWindow.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

#include <utility>

namespace {

// A tappable link in the label markup, in the link colour, back to white after it.
std::string Link(const std::string& address, const std::string& text)
{
    return "[url=" + address + "][FFFF00]" + text + "[FFFFFF][/url]";
}

} // namespace

// A missing entry reads as 0 and so counts as not accepted.
bool AgreementWindow::IsAgreed() { return SecurityPlayerPrefs::GetInt(StoreKeys::GamePlayAgreement, 0) == 1; }

void AgreementWindow::SetUI(std::function<void()> onComplete)
{
    if (onComplete)
        OnComplete = std::move(onComplete);
}

// Each section is a text followed by a link and a closing text; both links share the caption of id
// 243 and differ only in their address.
std::string AgreementWindow::AgreementText() const
{
    std::string text;
    text += LocalText(239) + "\n";
    text += "\n";
    text += Link(m_privacyUrl, LocalText(243)) + "\n";
    text += "\n\n";
    text += LocalText(241) + "\n";
    text += "\n\n\n";
    text += LocalText(240) + "\n";
    text += "\n";
    text += Link(m_termsUrl, LocalText(243)) + "\n";
    text += "\n\n";
    text += LocalText(242) + "\n";
    return text;
}

void AgreementWindow::OnInit() { SetText(uILabel, AgreementText()); }

void AgreementWindow::OnClickOk()
{
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePlayAgreement, 1);
    // Saved before the action runs, so the acceptance is already written out whatever follows.
    SecurityPlayerPrefs::Save();
    // With a close animation this only starts it, so OnComplete can run while the window is still
    // visible.
    Close();
    if (OnComplete)
        OnComplete();
}

void AgreementWindow::OnClickCancel() { engine::Device::Quit(); }

bool AgreementWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"OnClickOk", &AgreementWindow::OnClickOk},
                {"OnClickCancel", &AgreementWindow::OnClickCancel}}) ||
           BackBaseWindow::OnButton(method);
}

void AgreementWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    uILabel = fields.ComponentAt<engine::UILabel>("uILabel");
    m_privacyUrl = fields.String("m_privacyUrl", m_privacyUrl);
    m_termsUrl = fields.String("m_termsUrl", m_termsUrl);
}
