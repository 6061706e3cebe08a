#pragma once

#include "game/core/BaseRestore.h"
#include "game/core/BoardEnums.h"

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class LineRenderer;
class Object;
class ParticleSystem;
class TemplateFields;
}

class Board;

// A jittering lightning line from a rainbow or booster to a target piece, with an impact
// burst at the target.
class RainbowConvertEffect : public BaseRestore {
public:
    enum class EffectOptions { None = 0, Vibration_Start = 1, Vibration_End = 2, Scale = 4 };

    // Time to the vibration start; lowered to the run time when that is shorter.
    float VibrationTime = 0.9f;
    // Remaining run time in seconds.
    float RunTime = 0;
    // Impact particles placed at the end.
    engine::ParticleSystem* WorldModule = nullptr;
    engine::Vec3 StartPosition{0, 0, 0};
    engine::Vec3 EndPosition{0, 0, 0};
    Board* m_Board = nullptr;
    std::function<void()> CompleteAction;
    // The lightning line.
    engine::LineRenderer* LineStrip = nullptr;
    // Frame grid of the line's texture.
    int LineRow = 1;
    int LineCol = 1;
    engine::Vec2 LineSize{1, 1};
    std::vector<engine::Vec2> LineOffset;
    // Seconds between two redraws of the line.
    float duration = 0.05f;
    float timer = 0;
    bool vibration = false;
    bool vibration_Start = false;
    bool vibration_End = false;
    bool on = true;

    void Load(const engine::TemplateFields& fields) override;

    // Sets up and plays the line from start to end for a run time; the completion runs once
    // when the time is over. The piece type is not used.
    void SetInfo(engine::Object* start, engine::Object* end, float time, ItemType type, ColorType color,
                 const std::vector<EffectOptions>* options, std::function<void()> completion);
    // Places and starts the impact particles and draws the line.
    void Play();
    // Draws the line with a random sideways bend of up to offset.
    void GenerateLine(float offset);
    // Start the vibration of the start or end object.
    void OnVibration_Start();
    void OnVibration_End();
    // Puts vibrated objects back.
    void RePosition();
    // Forgets the objects and goes back to the pool.
    void ReStore();

    // The start and end objects while they still exist.
    engine::Object* StartObject() const;
    engine::Object* End() const;

protected:
    void OnFrame() override;

private:
    static engine::Object* Alive(engine::Object* object, std::uint64_t id);

    engine::Object* m_Start = nullptr;
    engine::Object* m_End = nullptr;
    std::uint64_t m_StartId = 0;
    std::uint64_t m_EndId = 0;
    engine::TweenHandle m_StartGrow;
    engine::TweenHandle m_EndGrow;
    float m_TemplateVibrationTime = 0.9f;
    bool m_TemplateRead = false;
};
