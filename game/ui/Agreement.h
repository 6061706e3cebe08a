#pragma once

#include "engine/core/Component.h"

#include <functional>

// A consent panel with two agree switches and a continue button under a cover that lifts
// once both are on; the stored "GamePlayAgreement" skips it.
class Agreement : public engine::Component {
public:
    bool isAgreePrivacy = false;
    bool isAgreeService = false;
    engine::Object* PrivacyCheck = nullptr;
    engine::Object* ServiceCheck = nullptr;
    engine::Object* ButtonCover = nullptr;
    std::function<void()> OnComplete;

    // Runs onComplete at once when agreed before; else shows the panel and keeps it for Continue.
    void Init(std::function<void()> onComplete);
    void OnPrivacyAgree();
    void OnServiceAgree();
    // Stores the agreement, hides the panel and runs the kept action.
    void OnContinue();

    void Load(const engine::TemplateFields& fields) override;

private:
    void RefreshCover();
};
