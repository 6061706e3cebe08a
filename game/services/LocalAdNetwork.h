#pragma once

#include "game/services/AdBase.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Object;
}
class AdOverlay;
class ConsentForm;

// The advertisement network the game ships with: a stand-in that shows its advertisements on
// the service overlay (full-window with a countdown and a close button, banners as strips),
// asks for consent first, and whose readiness and failures can be set.
class LocalAdNetwork : public AdBase {
public:
    enum Kind { TopBanner = 0, BottomBanner = 1, Interstitial = 2, Rewarded = 3 };

    // The application id and the unit ids; read from the settings file at creation. A kind
    // whose unit id is empty never loads.
    std::string App_Id;
    std::string m_bannerAd_Top_Id;
    std::string m_bannerAd_Bottom_Id;
    std::string m_interstitialAd_Id;
    std::string m_rewardedVideoAd_Id;

    // What the stand-in does (tests set it).
    struct Behaviour {
        std::array<bool, 4> failLoad{};  // loads of that kind fail
        bool refuseShow = false;         // the service cannot show a loaded advertisement
        bool failWhileShowing = false;   // an advertisement that started fails before its end
        float interstitialSeconds = 5;
        float rewardedSeconds = 15;
    };
    Behaviour behaviour;

    // The player's consent: personalised advertisements or not; none until answered.
    std::optional<bool> Personalised() const;
    // Forgets the stored consent (the option window's privacy settings, tests).
    void ResetConsent();
    // The full-window advertisement and the consent form, once made.
    AdOverlay* Overlay() const { return m_overlay; }
    ConsentForm* Consent() const { return m_consent; }
    // A banner strip, while its banner object exists.
    engine::Object* BannerStrip(Kind kind) const;

    float Banner_Height() override;
    float Banner_Medium_Height() override;
    AdState RewardedState() override { return m_state[Rewarded]; }
    AdState InterstitialState() override { return m_state[Interstitial]; }
    AdState TopBannerState() override { return m_state[TopBanner]; }
    AdState BottomBannerState() override { return m_state[BottomBanner]; }
    void Init(std::function<void()> initCall) override;
    void LoadInterstitial() override;
    bool ShowInterstitial(std::function<void()> interstitialCall) override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo(std::function<void()> rewardSucceedCall, std::function<void()> rewardCloseCall) override;
    void LoadBanner() override;
    void BannerDestory() override;
    bool Banner_Top_Show() override;
    bool Banner_Bottom_Show() override;
    void Banner_Top_Hide() override;
    void Banner_Bottom_Hide() override;
    bool IsAskingConsent() const override;

    // The data folder's file where the stand-in keeps the consent.
    static std::string StateFileName() { return "ads.json"; }

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    void InitializeService();
    void Load(Kind kind);
    const std::string& UnitId(Kind kind) const;
    bool BannerShow(Kind kind);
    void BannerHide(Kind kind);
    void DestroyBanner(Kind kind);
    float BannerUnits(Kind kind) const;
    void PlaceBanner(Kind kind);
    void PaidImpression(Kind kind);
    void FailWhileShowing(Kind kind, std::function<void(bool)> closed);
    AdOverlay* EnsureOverlay();
    void StoreConsent(bool personalised);

    std::array<AdState, 4> m_state{AdState::None, AdState::None, AdState::None, AdState::None};
    std::array<engine::Object*, 2> m_banner{nullptr, nullptr};
    std::function<void()> m_interstitialCall;
    std::function<void()> m_rewardSucceedCall;
    std::function<void()> m_rewardCloseCall;
    bool bInitStart = false;
    std::function<void()> m_initCall;
    AdOverlay* m_overlay = nullptr;
    ConsentForm* m_consent = nullptr;
    mutable std::optional<std::optional<bool>> m_consentRead;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
