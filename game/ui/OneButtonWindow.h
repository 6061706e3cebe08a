#pragma once

#include "game/ui/BackBaseWindow.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}

// A confirmation with a title, a message, a count and a picture, and one OK button.
class OneButtonWindow : public BackBaseWindow {
public:
    std::function<void()> m_oKButtonAction;
    engine::UILabel* m_titleText = nullptr;
    engine::UILabel* m_noticeText = nullptr;
    engine::UILabel* m_countText = nullptr;
    engine::UISprite* m_imageSprite = nullptr;
    // The picture's atlas in the template (read at the first picture), for names given without one.
    std::string m_imageAtlas;

    // Texts, count ("+N", nothing below 0), picture and what OK does. Every form ends in this one.
    void SetUI(const std::string& titleText, const std::string& noticeText, int count, const std::string& imageName,
        std::function<void()> oKAction);
    // The texts by text id (nothing for an id below 0).
    void SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName, std::function<void()> oKAction);
    // The picture of booster 0, 1 or 2 (none for others).
    void SetUI(const std::string& titleText, const std::string& noticeText, int count, int itemIdx,
        std::function<void()> oKAction);
    void SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, std::function<void()> oKAction);
    // A booster received: its name and "Received!".
    void SetUIByItemGet(int count, int itemIdx, std::function<void()> oKAction);
    // Texts by id with the coin picture.
    void SetUIByCoin(int titleIndex, int noticeIndex, int count, std::function<void()> oKAction);
    // Coins received.
    void SetUIByCoinGet(int count, std::function<void()> oKAction);

    // OK: runs the action once and closes.
    void OnOKClickButton();
    // Does nothing.
    void Show() {}
    // The back key presses OK.
    void BackButtonClick() override;

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

    // The picture of a booster, or none.
    static std::string ItemSpriteName(int itemIdx);
};
