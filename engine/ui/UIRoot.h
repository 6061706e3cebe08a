#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera;

// Top of an interface: scales its children so the design height (1136 units) or the design
// width fills the screen, whichever the fit switches ask for.
class UIRoot : public Component {
public:
    static constexpr float kDesignHeight = 1136.0f;
    static constexpr float kDesignWidth = 640.0f;

    // The design size the interface is laid out in.
    void SetManualSize(float width, float height);
    float ManualWidth() const { return m_manualWidth; }
    float ManualHeight() const { return m_manualHeight; }

    // Fit the design width, the design height or both (the whole design stays visible).
    void SetFit(bool fitWidth, bool fitHeight);
    bool FitWidth() const { return m_fitWidth; }
    bool FitHeight() const { return m_fitHeight; }

    // The camera that shows this interface; its half height sets the world scale.
    void SetCamera(Camera* camera) { m_camera = camera; }
    Camera* GetCamera() const;

    // Interface units that the screen's height spans now.
    float ActiveHeight() const;
    // Interface units that the screen's width spans now.
    float ActiveWidth() const;
    // Screen pixels per interface unit.
    float PixelsPerUnit() const;
    // Applies the current screen size to the root's scale.
    void UpdateScale();

    // The root above an object, or none.
    static UIRoot* Find(const Object& object);

    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override { UpdateScale(); }
    void OnLateFrame() override { UpdateScale(); }

private:
    // Works the active size out again when the screen or the design changed.
    void RefreshActive() const;

    Camera* m_camera = nullptr;
    float m_manualWidth = kDesignWidth;
    float m_manualHeight = kDesignHeight;
    bool m_fitWidth = false;
    bool m_fitHeight = true;
    // The active size and the screen it was worked out for (anchors ask for it every frame).
    mutable int m_activeFor[2] = {0, 0};
    mutable bool m_activeKnown = false;
    mutable float m_activeWidth = 0;
    mutable float m_activeHeight = 0;
};

}  // namespace engine
