/*
 * Plays the part of an ad network on the device itself: it settles consent, simulates loading,
 * shows banners and full-screen advertisements through the service overlay, and reports made-up
 * revenue. Init has to finish before any load is accepted. Each kind has its own state, and a load
 * is refused while that kind is Loading or Ready; showing moves it on to Show. Results are posted
 * to ServiceQueue, and each posted call first checks a weak reference to m_alive, because it may
 * run after this object is gone. Callers' callbacks are kept in members and emptied before they
 * run, so each runs at most once.
 */
#include "game/services/LocalAdNetwork.h"

#include "game/core/Debug.h"
#include "game/core/TableDataManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ServiceOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/device/EventLog.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsFile.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <nlohmann/json.hpp>

namespace {

const char* KindName(LocalAdNetwork::Kind kind)
{
    // Indexed by Kind, as is ImpressionMicros below; both must keep the order of that enum.
    static const char* names[] = {"top_banner", "bottom_banner", "interstitial", "rewarded"};
    return names[kind];
}

// Revenue the stand-in reports per impression, in micro-units of its currency.
constexpr long long ImpressionMicros[] = {200, 1200, 8000, 15000};

float ScreenWidth()
{
    engine::Engine* e = engine::Engine::Current();
    // At least 1, so that later divisions by a screen size cannot divide by zero. Without an
    // engine a 640 x 1136 screen is assumed.
    return e ? static_cast<float>(std::max(1, e->ScreenWidth())) : 640.0f;
}

float ScreenHeight()
{
    engine::Engine* e = engine::Engine::Current();
    return e ? static_cast<float>(std::max(1, e->ScreenHeight())) : 1136.0f;
}

} // namespace

// Each id falls back to its present value when the settings do not name it. An id that ends up
// empty makes Load skip that kind.
void LocalAdNetwork::OnCreate()
{
    if (auto settings = engine::SettingsFile::FromEnvironment()) {
        App_Id = settings->Get("ad_app_id").value_or(App_Id);
        m_bannerAd_Top_Id = settings->Get("ad_banner_top_id").value_or(m_bannerAd_Top_Id);
        m_bannerAd_Bottom_Id = settings->Get("ad_banner_bottom_id").value_or(m_bannerAd_Bottom_Id);
        m_interstitialAd_Id = settings->Get("ad_interstitial_id").value_or(m_interstitialAd_Id);
        m_rewardedVideoAd_Id = settings->Get("ad_rewarded_id").value_or(m_rewardedVideoAd_Id);
    }
}

void LocalAdNetwork::OnRelease()
{
    DestroyBanner(TopBanner);
    DestroyBanner(BottomBanner);
    AdBase::OnRelease();
}

// An empty result means the player has not answered. A missing file, damaged JSON or an unknown
// word all count as that, and Init then asks.
std::optional<bool> LocalAdNetwork::Personalised() const
{
    if (m_consentRead)
        return *m_consentRead;
    std::optional<bool> consent;
    if (auto text = engine::Files::ReadText(engine::Device::DataFolder() / StateFileName())) {
        const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object() && j.contains("consent") && j["consent"].is_string()) {
            const std::string c = j["consent"].get<std::string>();
            if (c == "personalised")
                consent = true;
            else if (c == "non_personalised")
                consent = false;
        }
    }
    m_consentRead = consent;
    return consent;
}

void LocalAdNetwork::StoreConsent(bool personalised)
{
    // The remembered answer is set before the file is written, so it holds for this run even when
    // the write fails.
    m_consentRead = std::optional<bool>(personalised);
    nlohmann::json j{{"consent", personalised ? "personalised" : "non_personalised"}};
    if (!engine::Files::WriteAtomic(engine::Device::DataFolder() / StateFileName(), j.dump() + "\n"))
        Util::Debug::LogWarning("ads: cannot store the consent");
    engine::EventLog::Get().Record("ads", "consent", {{"personalised", personalised}});
}

void LocalAdNetwork::ResetConsent()
{
    m_consentRead = std::optional<bool>();
    engine::Files::Remove(engine::Device::DataFolder() / StateFileName());
}

void LocalAdNetwork::Init(std::function<void()> initCall)
{
    if (bInitStart || IsInit)
        return;
    // Returns before bInitStart is set, so a later Init can try again once there is a network. The
    // callback given to this call is dropped.
    if (!engine::AppInfo::IsNetworkReachable())
        return;
    m_initCall = std::move(initCall);
    // Stays set while the consent form is open and until the posted step in InitializeService, so
    // a second Init in that time is ignored together with its callback.
    bInitStart = true;
    // Tests whether there is an answer, not which one: a stored refusal also skips the form.
    if (Personalised()) {
        InitializeService();
        return;
    }
    ServiceOverlay* overlay = ServiceOverlay::Instance();
    if (!m_consent && overlay) {
        if (engine::Object* form = overlay->Spawn("ui/svc_consent_form"))
            m_consent = form->GetComponent<ConsentForm>();
    }
    if (!m_consent) {
        // No form to show: nothing was agreed, so only non-personalised advertisements.
        StoreConsent(false);
        InitializeService();
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    m_consent->Ask([this, alive](bool personalised) {
        if (alive.expired())
            return;
        StoreConsent(personalised);
        InitializeService();
    });
}

bool LocalAdNetwork::IsAskingConsent() const { return m_consent && m_consent->IsAsking(); }

void LocalAdNetwork::InitializeService()
{
    std::weak_ptr<int> alive = m_alive;
    engine::ServiceQueue::Post([this, alive] {
        if (alive.expired())
            return;
        bInitStart = false;
        IsInit = true;
        // The member is emptied before the call, so the callback can reach this object again
        // without being run twice.
        if (auto call = std::move(m_initCall)) {
            m_initCall = nullptr;
            call();
        }
    });
}

const std::string& LocalAdNetwork::UnitId(Kind kind) const
{
    switch (kind) {
    case TopBanner: return m_bannerAd_Top_Id;
    case BottomBanner: return m_bannerAd_Bottom_Id;
    case Interstitial: return m_interstitialAd_Id;
    default: return m_rewardedVideoAd_Id;
    }
}

void LocalAdNetwork::Load(Kind kind)
{
    if (!IsInit || UnitId(kind).empty())
        return;
    // A load under way or an unused advertisement is kept. Show is let through, which is how the
    // next one is fetched after a showing.
    if (m_state[kind] == AdState::Loading || m_state[kind] == AdState::Ready)
        return;
    // A banner already shown still has its strip; without this the new strip would replace the
    // pointer and the old object would stay on screen.
    if (kind == TopBanner || kind == BottomBanner)
        DestroyBanner(kind);
    m_state[kind] = AdState::Loading;
    // The player's choice goes with every request.
    const bool personalised = Personalised().value_or(false);
    // Read at the time of the request, so changing the behaviour afterwards does not alter a load
    // already queued.
    const bool fails = behaviour.failLoad[kind];
    engine::EventLog::Get().Record("ads", "load",
                                   {{"kind", KindName(kind)}, {"unit", UnitId(kind)}, {"personalised", personalised}});
    std::weak_ptr<int> alive = m_alive;
    engine::ServiceQueue::Post([this, alive, kind, fails] {
        // The state is checked again because the answer counts only while the load is still
        // awaited.
        if (alive.expired() || m_state[kind] != AdState::Loading)
            return;
        if (fails) {
            Util::Debug::LogError(std::string("ads: ") + KindName(kind) + " failed to load: no fill");
            m_state[kind] = AdState::None;
            return;
        }
        if (kind == TopBanner || kind == BottomBanner) {
            ServiceOverlay* overlay = ServiceOverlay::Instance();
            engine::Object* strip = overlay ? overlay->Spawn("ui/svc_banner") : nullptr;
            if (!strip) {
                Util::Debug::LogError(std::string("ads: ") + KindName(kind) + " has nowhere to show");
                m_state[kind] = AdState::None;
                return;
            }
            m_banner[kind] = strip;
            PlaceBanner(kind);
            // Placed but hidden: a loaded banner appears only when BannerShow is called.
            strip->SetActive(false);
        }
        m_state[kind] = AdState::Ready;
    });
}

void LocalAdNetwork::LoadInterstitial() { Load(Interstitial); }
void LocalAdNetwork::LoadRewardedVideo() { Load(Rewarded); }

void LocalAdNetwork::LoadBanner()
{
    Load(TopBanner);
    Load(BottomBanner);
}

// Spawns the overlay on first use and keeps it for both full-screen kinds. The result is null when
// there is no ServiceOverlay or the object lacks the component.
AdOverlay* LocalAdNetwork::EnsureOverlay()
{
    if (!m_overlay) {
        if (ServiceOverlay* overlay = ServiceOverlay::Instance()) {
            if (engine::Object* made = overlay->Spawn("ui/svc_ad_overlay"))
                m_overlay = made->GetComponent<AdOverlay>();
        }
    }
    return m_overlay;
}

void LocalAdNetwork::PaidImpression(Kind kind)
{
    // Micro-units become whole units: an interstitial's 8000 is reported as 0.008 and a rewarded
    // one's 15000 as 0.015.
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogAdRevenue("local", "USD", static_cast<float>(ImpressionMicros[kind]) / 1000000.0f);
}

void LocalAdNetwork::FailWhileShowing(Kind kind, std::function<void(bool)> closed)
{
    // A failure after the start ends the advertisement as a close, so nothing waits for ever.
    std::weak_ptr<int> alive = m_alive;
    engine::ServiceQueue::Post([this, alive, kind, closed = std::move(closed)] {
        // If the advertisement has already ended by itself, its own close has been delivered and
        // there is nothing left to fail.
        if (alive.expired() || !m_overlay->IsPlaying())
            return;
        m_overlay->GetObject().SetActive(false);
        Util::Debug::LogError(std::string("ads: ") + KindName(kind) + " failed while showing");
        // For a rewarded advertisement this runs the close callback only, so a reward not yet
        // earned is dropped.
        closed(false);
    });
}

bool LocalAdNetwork::ShowInterstitial(std::function<void()> interstitialCall)
{
    // EnsureOverlay comes last, so no overlay is spawned for a showing that is refused anyway, and
    // m_overlay is known to exist below. On false the callback is not kept and will not be called.
    if (m_state[Interstitial] != AdState::Ready || behaviour.refuseShow || !EnsureOverlay())
        return false;
    m_interstitialCall = std::move(interstitialCall);
    std::weak_ptr<int> alive = m_alive;
    auto closed = [this, alive](bool) {
        if (alive.expired())
            return;
        // The state stays Ready during play and changes only here, so a load requested from the
        // callback below is accepted.
        m_state[Interstitial] = AdState::Show;
        if (auto call = std::move(m_interstitialCall)) {
            m_interstitialCall = nullptr;
            call();
        }
    };
    m_overlay->Play(AdOverlay::Kind::Interstitial, behaviour.interstitialSeconds, nullptr, closed);
    PaidImpression(Interstitial);
    if (behaviour.failWhileShowing)
        FailWhileShowing(Interstitial, closed);
    return true;
}

// The reward callback runs when the advertisement has been earned, the close callback when it
// ends. Closing early therefore runs only the second.
bool LocalAdNetwork::ShowRewardedVideo(std::function<void()> rewardSucceedCall, std::function<void()> rewardCloseCall)
{
    if (m_state[Rewarded] != AdState::Ready || behaviour.refuseShow || !EnsureOverlay())
        return false;
    m_rewardSucceedCall = std::move(rewardSucceedCall);
    m_rewardCloseCall = std::move(rewardCloseCall);
    std::weak_ptr<int> alive = m_alive;
    auto earned = [this, alive] {
        if (alive.expired())
            return;
        m_state[Rewarded] = AdState::Show;
        if (auto call = std::move(m_rewardSucceedCall)) {
            m_rewardSucceedCall = nullptr;
            call();
        }
    };
    auto closed = [this, alive](bool) {
        if (alive.expired())
            return;
        m_state[Rewarded] = AdState::Show;
        // Closing drops a reward that was not collected, so an earned signal arriving later gives
        // nothing.
        m_rewardSucceedCall = nullptr;
        if (auto call = std::move(m_rewardCloseCall)) {
            m_rewardCloseCall = nullptr;
            call();
        }
    };
    m_overlay->Play(AdOverlay::Kind::Rewarded, behaviour.rewardedSeconds, earned, closed);
    PaidImpression(Rewarded);
    if (behaviour.failWhileShowing)
        FailWhileShowing(Rewarded, closed);
    return true;
}

engine::Object* LocalAdNetwork::BannerStrip(Kind kind) const
{
    // The check keeps the full-screen kinds, which have no strip, from being used as an index into
    // m_banner.
    return kind == TopBanner || kind == BottomBanner ? m_banner[kind] : nullptr;
}

float LocalAdNetwork::BannerUnits(Kind kind) const
{
    // The top banner is an adaptive strip 50/320 of the screen width high; the bottom one a
    // 300 x 250 rectangle on a screen 360 wide. Both in pixels, then in units of a 1136 screen.
    const float pixels = kind == TopBanner ? ScreenWidth() * 50.0f / 320.0f : ScreenWidth() * 250.0f / 360.0f;
    // On a 1080 x 1920 screen the top banner is 1080 * 50 / 320 = 168.75 pixels high, which gives
    // about 99.8 units; the bottom one is 750 pixels, or 443.75 units.
    return pixels * 1136.0f / ScreenHeight();
}

void LocalAdNetwork::PlaceBanner(Kind kind)
{
    engine::Object* strip = m_banner[kind];
    if (!strip)
        return;
    engine::UIRoot* root = engine::UIRoot::Find(*strip);
    // Without a UIRoot the strip is laid out as on a root of 640 x 1136 units.
    const float rootHeight = root ? root->ActiveHeight() : 1136.0f;
    const float rootWidth = root ? root->ActiveWidth() : 640.0f;
    // Banner heights are given for a screen 1136 units high; the overlay root may be taller.
    const float height = BannerUnits(kind) * rootHeight / 1136.0f;
    const float width = kind == TopBanner ? rootWidth : rootWidth * 300.0f / 360.0f;
    if (auto* back = strip->GetComponent<engine::UISprite>())
        back->SetSize(width, height);
    // Puts the strip flush with the edge. With a root height of 1136 and a strip height of 100 the
    // centre lies at 518, so the outer side is at 568, half the root height.
    const float y = (rootHeight - height) / 2.0f;
    strip->GetTransform().SetLocalPosition({0, kind == TopBanner ? y : -y, 0});
    // The strip shows its picture beside the word, the rectangle above it.
    engine::Object* art = strip->FindChild("Art");
    engine::Object* label = strip->FindChild("Label");
    if (art && label) {
        auto* picture = art->GetComponent<engine::UISprite>();
        auto* text = label->GetComponent<engine::UILabel>();
        if (kind == TopBanner) {
            const float h = height * 0.76f;
            picture->SetSize(h * 4 / 3, h);
            // Leaves 20 units between the strip's left side and the picture. At a height of 100
            // the picture is 76 high and about 101 wide, so its centre lies about 51 further in.
            art->GetTransform().SetLocalPosition({-width / 2 + 20 + h * 2 / 3, 0, 0});
            // Moves the word right by half the picture's width plus 10, to balance the picture on
            // the left.
            label->GetTransform().SetLocalPosition({h * 2 / 3 + 10, 0, 0});
        } else {
            const float h = height * 0.62f;
            picture->SetSize(h * 4 / 3, h);
            // The picture sits above the middle and the word below it, each by a share of the
            // height, so the layout scales with the rectangle.
            art->GetTransform().SetLocalPosition({0, height * 0.12f, 0});
            label->GetTransform().SetLocalPosition({0, -height * 0.36f, 0});
        }
        if (text)
            text->SetText(TableDataManager::Instance().GetLocalizeText(1300));
    }
}

bool LocalAdNetwork::BannerShow(Kind kind)
{
    if (!m_banner[kind])
        return false;
    m_state[kind] = AdState::Show;
    // Placed again on each showing, because the screen or root size may have changed since the
    // load.
    PlaceBanner(kind);
    m_banner[kind]->SetActive(true);
    // Each successful call reports an impression, also for a banner that was hidden and is shown
    // again.
    PaidImpression(kind);
    return true;
}

void LocalAdNetwork::BannerHide(Kind kind)
{
    if (m_banner[kind]) {
        m_banner[kind]->SetActive(false);
        // A hidden banner goes back to Ready, so Load refuses to replace it and the same strip can
        // be shown again.
        if (m_state[kind] == AdState::Show)
            m_state[kind] = AdState::Ready;
        return;
    }
    // With no strip to hide, the call starts a load instead, which leaves a hidden banner ready
    // for later.
    Load(kind);
}

void LocalAdNetwork::DestroyBanner(Kind kind)
{
    if (m_banner[kind]) {
        m_banner[kind]->Destroy();
        // Cleared at once, since BannerShow, BannerHide and the height methods take a non-null
        // pointer as a usable strip.
        m_banner[kind] = nullptr;
    }
}

bool LocalAdNetwork::Banner_Top_Show() { return BannerShow(TopBanner); }
bool LocalAdNetwork::Banner_Bottom_Show() { return BannerShow(BottomBanner); }
void LocalAdNetwork::Banner_Top_Hide() { BannerHide(TopBanner); }
void LocalAdNetwork::Banner_Bottom_Hide() { BannerHide(BottomBanner); }

void LocalAdNetwork::BannerDestory()
{
    DestroyBanner(TopBanner);
    DestroyBanner(BottomBanner);
}

// Depends on the strip existing, not on its being visible: a loaded but hidden banner still
// reports its height, in units of a 1136 screen.
float LocalAdNetwork::Banner_Height() { return m_banner[TopBanner] ? BannerUnits(TopBanner) : 0.0f; }
float LocalAdNetwork::Banner_Medium_Height() { return m_banner[BottomBanner] ? BannerUnits(BottomBanner) : 0.0f; }
