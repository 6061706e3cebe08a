#pragma once

#include "engine/core/Component.h"

// Keeps its object on another object's position.
class Follow : public engine::Component {
public:
    engine::Object* FollowObj = nullptr;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnFrame() override;
};
