/*
 * Routes taps on a label's links. Creation finds the label and hooks OnClick into its link opener;
 * each tapped link then goes to the device's browser or to the receivers on a chosen object,
 * depending on m_Type.
 */
#include "game/ui/LableUrlClick.h"

#include "game/ui/UrlClickReceiver.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILinkOpener.h"

void LableUrlClick::Load(const engine::TemplateFields& fields)
{
    // Anything but the exact text "SendMessage", a missing field included, means Url.
    m_Type = fields.String("m_Type", "Url") == "SendMessage" ? EType::SendMessage : EType::Url;
    if (fields.Has("m_Target"))
        m_Target = fields.ComponentAt<engine::UILabel>("m_Target");
    if (fields.Has("m_SendMessageTarget"))
        m_SendMessageTarget = fields.ObjectAt("m_SendMessageTarget");
}

void LableUrlClick::OnCreate()
{
    if (!m_Target)
        m_Target = GetObject().GetComponent<engine::UILabel>();
    if (!m_Target)
        return;
    // The label's own link opener finds the link under the touch; this only decides where it goes.
    engine::Object& labelObject = m_Target->GetObject();
    engine::UILinkOpener* opener = labelObject.GetComponent<engine::UILinkOpener>();
    // An opener already on the label is reused, so one is added only where none exists.
    if (!opener)
        opener = &labelObject.AddComponent<engine::UILinkOpener>();
    opener->SetLinkHandler([this](const std::string& link) { OnClick(link); });
}

void LableUrlClick::OnClick(const std::string& link)
{
    if (!m_Target || link.empty())
        return;
    if (m_Type == EType::Url) {
        engine::Device::OpenURL(link);
        return;
    }
    if (!m_SendMessageTarget)
        return;
    // Every component of the target that implements UrlClickReceiver gets the link; the cast gives
    // null for the others, which are skipped.
    for (const auto& component : m_SendMessageTarget->Components())
        if (auto* receiver = dynamic_cast<UrlClickReceiver*>(component.get()))
            receiver->OnUrlClick(link);
}
