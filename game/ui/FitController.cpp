/*
 * Picks which side the interface root fits by comparing the screen's shape with a loaded list of
 * pairs. OnCreate reads that list, so Load must have run by then for the pairs to count.
 */
#include "game/ui/FitController.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIRoot.h"

#include <nlohmann/json.hpp>

void FitController::Load(const engine::TemplateFields& fields)
{
    const nlohmann::json& list = fields.Json().value("m_ListPPI_Ratio", nlohmann::json::array());
    m_ListPPI_Ratio.clear();
    for (const auto& pair : list) {
        float wh[2] = {0, 0};
        // A zero height is dropped, as the pair is later used as a quotient.
        if (engine::TemplateFields::ReadFloats(pair, wh, 2, 2) && wh[1] != 0)
            m_ListPPI_Ratio.push_back({wh[0], wh[1]});
    }
}

void FitController::OnCreate()
{
    uiroot = GetObject().GetComponent<engine::UIRoot>();
    if (engine::Engine* engine = engine::Engine::Current())
        Fit(engine->ScreenWidth(), engine->ScreenHeight());
}

void FitController::Fit(int screenWidth, int screenHeight)
{
    if (!uiroot || screenHeight <= 0)
        return;
    uiroot->SetFit(true, false);
    const float screen = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // The comparison is exact: 1080 by 1920 matches the pair 9, 16, since both give 0.5625, but
    // 1080 by 1921 does not.
    for (const engine::Vec2& pair : m_ListPPI_Ratio)
        if (pair.y != 0 && screen == pair.x / pair.y) {
            uiroot->SetFit(false, true);
            return;
        }
}
