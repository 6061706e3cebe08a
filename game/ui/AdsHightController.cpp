/*
 * Works out one downward offset from the screen height, the interface camera's size and the banner
 * height, and writes it as the local position. It runs on each activation; a change of the banner
 * or of AdsFreeChk in between shows only after another UpdateHight call.
 */
#include "game/ui/AdsHightController.h"

#include "game/core/GameManager.h"
#include "game/services/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Camera.h"

#include <cmath>

void AdsHightController::Load(const engine::TemplateFields& fields)
{
    IsAds = fields.Bool("IsAds", IsAds);
}

void AdsHightController::UpdateHight()
{
    engine::Engine* engine = engine::Engine::Current();
    GameManager* game = GameManager::Instance();
    const float screen = engine ? static_cast<float>(engine->ScreenHeight()) : 0.0f;
    // The engine reports the whole screen as safe; a device with a notch would give less.
    const float safeHeight = std::nearbyint(screen);
    const float safeBottom = 0;
    const float ortho = game && game->m_uICamera ? game->m_uICamera->OrthographicSize() : 1.0f;
    // Without an engine the screen height is 0, and this check avoids dividing by it.
    const float unsafe = screen > 0 ? 1136.0f / screen * (screen - safeBottom - safeHeight) * ortho : 0.0f;
    const bool adsFree = game && game->m_GameData.AdsFreeChk;
    AdManager* ads = AdManager::Instance();
    const float bannerHeight = BannerHeight ? BannerHeight() : ads ? ads->Banner_Height() : 0.0f;
    const float banner = !adsFree && IsAds ? bannerHeight : 0.0f;
    const bool notch = safeHeight < screen;
    // The position is set, not added to, so repeated calls do not pile up.
    GetTransform().SetLocalPosition({0, -((notch ? unsafe : 0.0f) + banner), 0});
}
