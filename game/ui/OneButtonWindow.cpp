/*
 * Fills a one-button confirmation and runs the caller's action when it is accepted. The SetUI
 * forms turn text ids and booster indices into strings and end in the first form, which stores the
 * action and writes the labels and picture. The OK button and the back key both reach
 * OnOKClickButton, so leaving by the back key runs the action too.
 */
#include "game/ui/OneButtonWindow.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <utility>

namespace {

// Booster names by booster index.
constexpr int kItemNames[] = {48, 49, 50};

} // namespace

std::string OneButtonWindow::ItemSpriteName(int itemIdx)
{
    // Index 0 gives "item_01" and 2 gives "item_03"; an index outside 0 to 2 gives an empty name.
    if (itemIdx < 0 || itemIdx > 2)
        return {};
    return "item_0" + std::to_string(itemIdx + 1);
}

void OneButtonWindow::SetUI(const std::string& titleText, const std::string& noticeText, int count,
    const std::string& imageName, std::function<void()> oKAction)
{
    m_oKButtonAction = std::move(oKAction);
    SetText(m_titleText, titleText);
    SetText(m_noticeText, noticeText);
    // A count of 5 shows "+5" and 0 shows "+0"; a negative count clears the label, so no text of
    // an earlier use remains.
    SetText(m_countText, count < 0 ? std::string() : "+" + std::to_string(count));
    // "atlas/name" picks a picture of another atlas; a plain name stays in the window's own.
    if (m_imageSprite) {
        // Read before the first SetSprite, because a name with an atlas switches the sprite away
        // from the template's own. Later plain names need the remembered one to get back.
        if (m_imageAtlas.empty())
            m_imageAtlas = m_imageSprite->AtlasName();
        // Only the first slash splits: "shop/box" gives atlas "shop" and picture "box".
        const std::size_t slash = imageName.find('/');
        if (slash == std::string::npos)
            m_imageSprite->SetSprite(m_imageAtlas, imageName);
        else
            m_imageSprite->SetSprite(imageName.substr(0, slash), imageName.substr(slash + 1));
    }
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
    std::function<void()> oKAction)
{
    SetUI(LocalText(titleIndex), LocalText(noticeIndex), count, imageName, std::move(oKAction));
}

void OneButtonWindow::SetUI(const std::string& titleText, const std::string& noticeText, int count, int itemIdx,
    std::function<void()> oKAction)
{
    SetUI(titleText, noticeText, count, ItemSpriteName(itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, std::function<void()> oKAction)
{
    SetUI(LocalText(titleIndex), LocalText(noticeIndex), count, ItemSpriteName(itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUIByItemGet(int count, int itemIdx, std::function<void()> oKAction)
{
    // The range check guards the array access; for another index the first line of the message
    // stays empty.
    const std::string name = itemIdx >= 0 && itemIdx <= 2 ? LocalText(kItemNames[itemIdx]) : std::string();
    SetUI(LocalText(18), name + "\n" + LocalText(251), count, ItemSpriteName(itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUIByCoin(int titleIndex, int noticeIndex, int count, std::function<void()> oKAction)
{
    SetUI(LocalText(titleIndex), LocalText(noticeIndex), count, "gold_01", std::move(oKAction));
}

void OneButtonWindow::SetUIByCoinGet(int count, std::function<void()> oKAction)
{
    SetUI(LocalText(18), LocalText(250) + "\n" + LocalText(251), count, "gold_01", std::move(oKAction));
}

void OneButtonWindow::OnOKClickButton()
{
    // The action is taken out of the member before it runs, so a second press cannot run it again.
    // It runs while the window is still open, and Close follows.
    if (auto action = std::exchange(m_oKButtonAction, nullptr))
        action();
    Close();
}

void OneButtonWindow::BackButtonClick() { OnOKClickButton(); }

bool OneButtonWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"OnOKClickButton", &OneButtonWindow::OnOKClickButton},
                {"Show", &OneButtonWindow::Show}}) ||
           BackBaseWindow::OnButton(method);
}

void OneButtonWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_titleText = fields.ComponentAt<engine::UILabel>("m_titleText");
    m_noticeText = fields.ComponentAt<engine::UILabel>("m_noticeText");
    m_countText = fields.ComponentAt<engine::UILabel>("m_countText");
    m_imageSprite = fields.ComponentAt<engine::UISprite>("m_imageSprite");
}
