/*
 * Shows the gift texts and pays out the coins. GiftGodeSetting credits the wallet at once and
 * leaves only the top bar's animation for the close action, so it has to run after Load has read
 * the amount and before the window closes.
 */
#include "game/ui/SpecialGiftWindow.h"

#include "game/core/PlayerAssetManager.h"
#include "game/ui/WorldMapUI.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void SpecialGiftWindow::OnInit()
{
    SetText(m_title, LocalText(8));
    SetText(m_info, LocalText(9));
    SetText(m_btnTxt, LocalText(10));
}

void SpecialGiftWindow::GiftGodeSetting()
{
    SetText(m_goldLabel, "+" + std::to_string(Gold));
    PlayerAssetManager::Instance().AddCoin(Gold, true);
    // Without a top bar the coins are still granted, but no close action is set.
    if (WorldMapUI* bar = WorldMapUI::instance) {
        bar->m_addedCoin = Gold;
        CloseCall = [] {
            // Looked up again because the bar may be gone by the time the window closes.
            if (WorldMapUI::instance)
                WorldMapUI::instance->AddMyCoin();
        };
    }
}

bool SpecialGiftWindow::OnButton(const std::string& method)
{
    if (method == "OnClickButton") {
        Close();
        return true;
    }
    return BackBaseWindow::OnButton(method);
}

void SpecialGiftWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    Gold = fields.Int("Gold", Gold);
    m_goldLabel = fields.ComponentAt<engine::UILabel>("m_goldLabel");
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_info = fields.ComponentAt<engine::UILabel>("m_info");
    m_btnTxt = fields.ComponentAt<engine::UILabel>("m_btnTxt");
}
