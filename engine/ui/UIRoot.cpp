/*
 * Decides how many interface units the screen spans and scales the root so that they fill the
 * camera's view. The manual size and fit switches give the active height, and the width follows
 * from the screen's shape. The result is cached until the screen size or a setting changes, so
 * code that writes a setting must clear m_activeKnown before the size is read.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

void UIRoot::SetManualSize(float width, float height)
{
    m_manualWidth = std::max(1.0f, width);
    m_manualHeight = std::max(1.0f, height);
    m_activeKnown = false;
    UpdateScale();
}

void UIRoot::SetFit(bool fitWidth, bool fitHeight)
{
    m_fitWidth = fitWidth;
    m_fitHeight = fitHeight;
    m_activeKnown = false;
    UpdateScale();
}

Camera* UIRoot::GetCamera() const
{
    // An assigned camera wins, then one on the way up the tree, then one below.
    if (m_camera) return m_camera;
    if (Camera* c = GetObject().GetComponentInParent<Camera>()) return c;
    return GetObject().GetComponentInChildren<Camera>(true);
}

namespace {

void ScreenSize(float& w, float& h)
{
    Engine* e = Engine::Current();
    // At least 1, as both sizes are used as divisors.
    w = e ? static_cast<float>(std::max(1, e->ScreenWidth())) : UIRoot::kDesignWidth;
    h = e ? static_cast<float>(std::max(1, e->ScreenHeight())) : UIRoot::kDesignHeight;
}

}  // namespace

void UIRoot::RefreshActive() const
{
    Engine* e = Engine::Current();
    const int width = e ? e->ScreenWidth() : 0, height = e ? e->ScreenHeight() : 0;
    if (m_activeKnown && width == m_activeFor[0] && height == m_activeFor[1]) return;
    m_activeFor[0] = width;
    m_activeFor[1] = height;
    m_activeKnown = true;
    float sw, sh;
    ScreenSize(sw, sh);
    // The height at which the manual width just fills the screen: 1280 on 1920 by 1080 gives 720.
    float byWidth = m_manualWidth * sh / sw;
    // The larger height shows at least the manual size both ways: 1280 by 800 on that screen gives
    // 800 high and about 1422 wide.
    if (m_fitWidth && m_fitHeight) m_activeHeight = std::max(byWidth, m_manualHeight);
    else if (m_fitWidth) m_activeHeight = byWidth;
    else if (m_fitHeight) m_activeHeight = m_manualHeight;
    else m_activeHeight = sh;  // neither: one unit per pixel
    m_activeWidth = m_activeHeight * sw / sh;
}

float UIRoot::ActiveHeight() const
{
    RefreshActive();
    return m_activeHeight;
}

float UIRoot::ActiveWidth() const
{
    RefreshActive();
    return m_activeWidth;
}

float UIRoot::PixelsPerUnit() const
{
    float sw, sh;
    ScreenSize(sw, sh);
    // 1080 pixels over 720 units is 1.5.
    return sh / ActiveHeight();
}

void UIRoot::UpdateScale()
{
    Camera* camera = GetCamera();
    float ortho = camera ? camera->OrthographicSize() : 1.0f;
    // The orthographic size is half the view's height, hence the 2: size 1 and 720 units give a
    // scale of 1 / 360.
    float s = 2.0f * ortho / ActiveHeight();
    GetTransform().SetLocalScale({s, s, s});
}

UIRoot* UIRoot::Find(const Object& object) { return object.GetComponentInParent<UIRoot>(); }

void UIRoot::Load(const TemplateFields& fields)
{
    m_manualWidth = std::max(1.0f, fields.Float("manualWidth", m_manualWidth));
    m_manualHeight = std::max(1.0f, fields.Float("manualHeight", m_manualHeight));
    m_fitWidth = fields.Bool("fitWidth", m_fitWidth);
    m_fitHeight = fields.Bool("fitHeight", m_fitHeight);
    m_activeKnown = false;
}

}  // namespace engine
