#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Camera;
class Object;
} // namespace engine

// The layer the phone services' stand-ins draw on: an interface root above every screen and
// window, where advertisements, banners, the consent form and the games-service screens go.
class ServiceOverlay : public engine::Component {
public:
    // The overlay of the scene, or none.
    static ServiceOverlay* Instance();

    // Drawing order above the game's own windows.
    static constexpr int SortingOrder = 900;

    // The interface camera to draw with (the game manager's when unset).
    engine::Camera* m_camera = nullptr;

    // Makes one of the overlay templates under the root; none when it is missing.
    engine::Object* Spawn(const std::string& templatePath);
    // The root the overlays live under (made on first use).
    engine::Object& Root();

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline ServiceOverlay* s_Instance = nullptr;
    engine::Object* m_root = nullptr;
};
