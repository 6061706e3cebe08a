#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TemplateFields;
}

// The background pictures a scene may show behind the field.
class Background : public engine::Component {
public:
    // Sprite names in the background atlas.
    std::vector<std::string> m_ListBG;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;

private:
    engine::SpriteRenderer* m_SpriteRender = nullptr;
};
