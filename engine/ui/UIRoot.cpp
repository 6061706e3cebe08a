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
    UpdateScale();
}

void UIRoot::SetFit(bool fitWidth, bool fitHeight)
{
    m_fitWidth = fitWidth;
    m_fitHeight = fitHeight;
    UpdateScale();
}

Camera* UIRoot::GetCamera() const
{
    if (m_camera) return m_camera;
    if (Camera* c = GetObject().GetComponentInParent<Camera>()) return c;
    return GetObject().GetComponentInChildren<Camera>(true);
}

namespace {

void ScreenSize(float& w, float& h)
{
    Engine* e = Engine::Current();
    w = e ? static_cast<float>(std::max(1, e->ScreenWidth())) : UIRoot::kDesignWidth;
    h = e ? static_cast<float>(std::max(1, e->ScreenHeight())) : UIRoot::kDesignHeight;
}

}  // namespace

float UIRoot::ActiveHeight() const
{
    float sw, sh;
    ScreenSize(sw, sh);
    float byWidth = m_manualWidth * sh / sw;
    if (m_fitWidth && m_fitHeight) return std::max(byWidth, m_manualHeight);
    if (m_fitWidth) return byWidth;
    if (m_fitHeight) return m_manualHeight;
    return sh;  // neither: one unit per pixel
}

float UIRoot::ActiveWidth() const
{
    float sw, sh;
    ScreenSize(sw, sh);
    return ActiveHeight() * sw / sh;
}

float UIRoot::PixelsPerUnit() const
{
    float sw, sh;
    ScreenSize(sw, sh);
    return sh / ActiveHeight();
}

void UIRoot::UpdateScale()
{
    Camera* camera = GetCamera();
    float ortho = camera ? camera->OrthographicSize() : 1.0f;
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
}

}  // namespace engine
