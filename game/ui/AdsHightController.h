#pragma once

#include "engine/core/Component.h"

#include <functional>

// Keeps a display part below the screen's unsafe top strip and, unless advertisements were
// removed, below the top banner.
class AdsHightController : public engine::Component {
public:
    // Also leave room for the banner.
    bool IsAds = true;
    // The top banner's height in interface units, when a test sets it (else the advertisement
    // manager's, 0 without one).
    static inline std::function<float()> BannerHeight;

    // Moves the part to its offset.
    void UpdateHight();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override { UpdateHight(); }
};
