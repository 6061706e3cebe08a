#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TemplateFields;
}

// The eye blink of a piece: open for a while, closed for a while, for ever.
class ItemEyeAni : public engine::Component {
public:
    // Seconds the eyes stay closed (open range) and open (close range) before they change.
    float m_openMinTime = 1;
    float m_openMaxTime = 3;
    float m_closeMinTime = 3;
    float m_closeMaxTime = 5;
    engine::SpriteRenderer* m_open = nullptr;
    engine::SpriteRenderer* m_close = nullptr;
    // Sprites by look index.
    std::vector<std::string> m_openSprite;
    std::vector<std::string> m_closeSprite;

    // Takes the look of index idx (entry 0 when the lists are shorter), open or closed at random.
    void SetColor(int idx);
    // True while the open eyes are shown.
    bool IsOpen() const;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    void Show(bool open);
    engine::Task CO_Ani();
};
