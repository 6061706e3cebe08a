#pragma once

#include "game/ui/WorldObjectAnimation.h"

#include "engine/core/Math.h"

// Sways an object about the screen's depth axis between two angles.
class Rocking : public WorldObjectAnimation {
public:
    engine::Object* Terget = nullptr;
    engine::Vec3 m_StartPos{};
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1.0f;

    bool IsPlay() const override { return m_IsPlay; }
    // Starts swaying unless it already does or the object is hidden.
    void Actor() override;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Task Sway();
    bool m_begun = false;
};
