#pragma once

#include "engine/core/Component.h"

#include <vector>

// Shows a group of objects one after another when it becomes active and hides them all,
// last first, when it goes.
class ObjectControl : public engine::Component {
public:
    static constexpr float m_DelayTime = 0.1f;
    std::vector<engine::Object*> m_ListObj;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Task ShowInTurn();
};
