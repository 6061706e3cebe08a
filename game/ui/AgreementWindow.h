#pragma once

#include "game/ui/BackBaseWindow.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
}

// The privacy policy and terms of service, accepted once before the first start. The window
// can be left only by accepting (stored for good) or by quitting the game.
class AgreementWindow : public BackBaseWindow {
public:
    // Runs once the player accepted.
    std::function<void()> OnComplete;
    // The agreement text with the two links.
    engine::UILabel* uILabel = nullptr;
    // Addresses of the two pages (template settings).
    std::string m_privacyUrl;
    std::string m_termsUrl;

    // Whether the player accepted before (the stored "GamePlayAgreement").
    static bool IsAgreed();

    // What runs after acceptance; none keeps the action set before.
    void SetUI(std::function<void()> onComplete);
    // Builds the text with its links.
    void OnInit() override;
    // Stores the acceptance, closes and runs the completion.
    void OnClickOk();
    // Quits the game.
    void OnClickCancel();
    // The back key does nothing here.
    void BackButtonClick() override {}

    // The text the label shows, from the text table and the two addresses.
    std::string AgreementText() const;

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
