/*
 * Rebuilds a text mesh flat and then moves and turns the four corners of each visible letter to
 * follow a curve. Activation bends at once and starts a task that bends again whenever the mesh
 * version changes; deactivation stops the task and restores the flat mesh. Bend must begin from
 * flat vertices, or a second pass would add to the first.
 */
#include "game/ui/ArchedText.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/TextMesh.h"

#include <nlohmann/json.hpp>

#include <cmath>

void ArchedText::Load(const engine::TemplateFields& fields)
{
    curveScale = fields.Float("curveScale", curveScale);
    if (fields.Has("vertexCurve")) {
        std::vector<engine::Vec2> keys;
        for (const auto& key : fields.Json()["vertexCurve"]) {
            float tv[2] = {0, 0};
            // An entry that does not read as two numbers is left out, and the others still form
            // the curve.
            if (engine::TemplateFields::ReadFloats(key, tv, 2, 2))
                keys.push_back({tv[0], tv[1]});
        }
        vertexCurve = engine::KeyCurve(std::move(keys));
    }
}

void ArchedText::OnCreate() { textComponent = GetObject().GetComponent<engine::TextMesh>(); }

void ArchedText::OnActivate()
{
    Bend();
    StartTask(BendOnChange());
}

void ArchedText::OnDeactivate()
{
    StopAllTasks();
    if (textComponent)
        textComponent->ForceMeshUpdate();
}

engine::Task ArchedText::BendOnChange()
{
    for (;;) {
        co_await engine::WaitFixedStep{};
        if (textComponent && textComponent->Version() != m_bentVersion)
            Bend();
    }
}

void ArchedText::Bend()
{
    if (!textComponent)
        return;
    engine::TextMesh& text = *textComponent;
    text.ForceMeshUpdate();
    // Noted after the rebuild, so that the rebuild itself is not mistaken for a new text by
    // BendOnChange.
    m_bentVersion = text.Version();
    if (text.CharacterCount() == 0)
        return;
    const engine::Rect bounds = text.Bounds();
    const float minX = bounds.x, w = bounds.w;
    // The width is a divisor below.
    if (w <= 0)
        return;
    std::vector<engine::Vec3>& vertices = text.Vertices();
    constexpr float kRadToDeg = 57.29577951308232f;
    for (std::size_t i = 0; i < text.CharacterCount(); ++i) {
        const engine::TextMesh::Character& ch = text.CharacterAt(i);
        if (!ch.visible || ch.firstVertex < 0 || ch.firstVertex + 3 >= static_cast<int>(vertices.size()))
            continue;
        const float cx = (ch.bottomLeft.x + ch.topRight.x) * 0.5f;
        const float base = ch.baseline;
        // The letter's centre as a share of the text width: in a text 200 wide starting at -100, a
        // centre at 0 gives 0.5, where the default curve's 0.25 times 100 lifts it by 25.
        const float t = (cx - minX) / w;
        const float y0 = vertexCurve.Evaluate(t) * curveScale;
        // A second sample slightly further along gives the slope.
        const float y1 = vertexCurve.Evaluate(t + 0.0001f) * curveScale;
        float tx = 0.0001f * w, ty = y1 - y0;
        const float len = std::sqrt(tx * tx + ty * ty);
        tx /= len;
        const float a = std::acos(std::clamp(tx, -1.0f, 1.0f)) * kRadToDeg;
        // acos cannot tell rising from falling, so a falling slope takes the rest of the circle:
        // 45 degrees downwards becomes 315.
        const float angle = (ty > 0 ? a : 360.0f - a) / kRadToDeg;
        const float c = std::cos(angle), s = std::sin(angle);
        for (int k = 0; k < 4; ++k) {
            engine::Vec3& v = vertices[static_cast<std::size_t>(ch.firstVertex + k)];
            const float x = v.x - cx, y = v.y - base;
            // Turns the corner about the middle of the letter's baseline, then puts it back and
            // raises it by y0.
            v.x = c * x - s * y + cx;
            v.y = s * x + c * y + y0 + base;
        }
    }
}
