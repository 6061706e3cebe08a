#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace engine {
class Object;
}

// The splash scene: the logo for 0.9 s, then the game scene.
class Splash : public engine::Component {
public:
    // The logo (scene setting).
    engine::Object* m_Logo = nullptr;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnBegin() override;

private:
    engine::Task CompanylogoStart();
};
