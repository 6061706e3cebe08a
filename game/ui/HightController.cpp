/*
 * Raises a bottom-anchored widget above the part of the screen that lies below the safe area. The
 * designed anchor offset is taken once, at creation or at the first Apply that has a target, and
 * each activation works out the strip again and writes the anchor from that stored offset.
 */
#include "game/ui/HightController.h"

#include "game/core/Debug.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <cmath>
#include <cstdlib>

void HightController::Load(const engine::TemplateFields& fields)
{
    if (fields.Has("m_target"))
        m_target = fields.ComponentAt<engine::UIWidget>("m_target");
}

void HightController::OnCreate()
{
    if (!m_target)
        m_target = GetObject().GetComponent<engine::UIWidget>();
    TakeOffset();
}

void HightController::TakeOffset()
{
    // Apply overwrites this same anchor, so reading it again would add the strip once more on
    // every activation.
    if (m_init || !m_target)
        return;
    m_bottomAnchorAbsolute = static_cast<int>(std::nearbyint(m_target->Anchor(engine::UIWidget::Side::Bottom).absolute));
    m_init = true;
}

int HightController::Apply()
{
    TakeOffset();
    engine::Engine* engine = engine::Engine::Current();
    if (!m_target || !engine)
        return 0;
    engine::Rect safe = engine::Device::SafeArea();
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const int hs = static_cast<int>(std::nearbyint(safe.h));
    const int ys = static_cast<int>(std::nearbyint(safe.y));
    const int h = engine->ScreenHeight();
    Util::Debug::Log("QUIL_DEV - HightController safeArea: " + std::to_string(hs));
    Util::Debug::Log("QUIL_DEV - HightController screen: " + std::to_string(h));
    if (hs >= h || h <= 0)
        return 0;
    float ortho = 1.0f;
    if (engine::UIRoot* root = engine::UIRoot::Find(GetObject()))
        if (engine::Camera* camera = root->GetCamera())
            ortho = camera->OrthographicSize();
    // The pixels left after the safe area's start and height, scaled to interface units. A screen
    // of 2400 with a safe height of 2200 starting at 80 leaves 120 pixels to convert.
    const int d = static_cast<int>(std::nearbyint(engine::UIRoot::kDesignHeight / h * (h - hs - ys) * ortho));
    // Only the size of the designed offset counts: -30 with a strip of 40 gives 70, written to the
    // anchor as -70.
    const int absolute = std::abs(m_bottomAnchorAbsolute) + d;
    m_target->SetAnchorOffset(engine::UIWidget::Side::Bottom, static_cast<float>(-absolute));
    Util::Debug::Log("QUIL_DEV - HightController absolute: " + std::to_string(absolute));
    return d;
}
