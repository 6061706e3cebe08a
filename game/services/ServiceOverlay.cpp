/*
 * Keeps one interface root that is built on first use and spawns the service screens beneath it.
 * The first component created registers as the instance; Spawn goes through Root, so callers need
 * no set-up call of their own.
 */
#include "game/services/ServiceOverlay.h"

#include "game/core/GameManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <bit>

ServiceOverlay* ServiceOverlay::Instance() { return s_Instance; }

void ServiceOverlay::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void ServiceOverlay::OnRelease()
{
    // The release of a second overlay must not clear the registration of the first.
    if (s_Instance == this)
        s_Instance = nullptr;
}

engine::Object& ServiceOverlay::Root()
{
    if (m_root)
        return *m_root;
    // The camera is read only while the root is built, so m_camera has to be set before the first
    // Root or Spawn.
    engine::Camera* camera = m_camera;
    if (!camera && GameManager::Instance())
        camera = GameManager::Instance()->m_uICamera;
    engine::Object& root = GetObject().GetScene()->CreateObject("ServiceOverlayRoot", &GetObject());
    engine::UIRoot& uiRoot = root.AddComponent<engine::UIRoot>();
    // Portrait design of 640 x 1136 units, kept whole on wide and tall screens alike.
    uiRoot.SetManualSize(640, 1136);
    uiRoot.SetFit(true, true);
    uiRoot.SetCamera(camera);
    engine::UIPanel& panel = root.AddComponent<engine::UIPanel>();
    panel.SetUseSortingOrder(true);
    panel.SetSortingOrder(SortingOrder);
    // Takes the lowest layer the camera draws: a mask of 32 has bit 5 set, giving layer 5. An
    // empty mask has no bit to choose.
    if (camera && camera->CullingMask() != 0)
        root.SetLayer(std::countr_zero(camera->CullingMask()), true);
    m_root = &root;
    return root;
}

engine::Object* ServiceOverlay::Spawn(const std::string& templatePath)
{
    engine::Object& root = Root();
    engine::Object* made = engine::Template::Spawn(templatePath, &root);
    if (made)
        made->SetLayer(root.Layer(), true);
    return made;
}
