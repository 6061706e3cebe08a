/*
 * Asks the label on the same object which link was clicked, and passes that on.
 */
#include "engine/ui/UILinkOpener.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/ui/UILabel.h"

namespace engine {

void UILinkOpener::OnPointerClick(const PointerEvent& e)
{
    UILabel* label = GetObject().GetComponent<UILabel>();
    if (!label)
        return;
    std::string url = label->UrlAtPosition(e.world);
    if (url.empty())
        return;
    // Stored before the handler runs, so LastLink is already current inside it.
    m_last = url;
    if (m_handler)
        m_handler(url);
    else
        Device::OpenURL(url);
}

}  // namespace engine
