/*
 * Draws a bent line between two objects that is redrawn at short intervals, plays particles at the
 * far end, and can shake and enlarge either object. SetInfo resets the state of the last use,
 * schedules the vibration, the clean-up and the return to the pool, and then calls Play. OnFrame
 * does the shaking, counts down the run time, redraws the line and finally runs the completion.
 * The two objects can vanish during the run, so they are held as pointer and id and looked up
 * again through Alive before later use.
 */
#include "game/ability/RainbowConvertEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kShake = 0.05f;
constexpr float kBend = 0.3f;
constexpr float kAfterRun = 0.3f;
} // namespace

void RainbowConvertEffect::Load(const engine::TemplateFields& fields)
{
    VibrationTime = fields.Float("VibrationTime", VibrationTime);
    WorldModule = fields.ComponentAt<engine::ParticleSystem>("WorldModule");
    LineStrip = fields.ComponentAt<engine::LineRenderer>("LineStrip");
    // GenerateLine divides by both counts, so neither may fall below 1.
    LineRow = std::max(1, fields.Int("LineRow", LineRow));
    LineCol = std::max(1, fields.Int("LineCol", LineCol));
    duration = fields.Float("duration", duration);
}

engine::Object* RainbowConvertEffect::Alive(engine::Object* object, std::uint64_t id)
{
    engine::Engine* engine = engine::Engine::Current();
    // The id lookup comes before the pointer is dereferenced, since the object may be gone and its
    // address reused. The stored pointer counts only if the engine still knows that id as the same
    // object.
    if (!object || !engine || engine->FindObject(id) != object || object->IsDestroyed())
        return nullptr;
    return object;
}

engine::Object* RainbowConvertEffect::StartObject() const { return Alive(m_Start, m_StartId); }

engine::Object* RainbowConvertEffect::End() const { return Alive(m_End, m_EndId); }

void RainbowConvertEffect::SetInfo(engine::Object* start, engine::Object* end, float time, ItemType type,
                                   ColorType color, const std::vector<EffectOptions>* options,
                                   std::function<void()> completion)
{
    (void)type;
    // Recorded on the first use, before the line further down can lower VibrationTime.
    if (!m_TemplateRead) {
        m_TemplateVibrationTime = VibrationTime;
        m_TemplateRead = true;
    }
    // A previous short run lowered it; each use starts from the template's value.
    VibrationTime = m_TemplateVibrationTime;
    // Calls still pending from an earlier use would act on the new objects. This has to come
    // before the new calls are scheduled, or it would drop them as well.
    CancelAllInvokes();
    vibration = vibration_Start = vibration_End = false;
    on = true;
    timer = 0;

    CompleteAction = std::move(completion);
    m_Start = start;
    m_StartId = start ? start->Id() : 0;
    m_End = end;
    m_EndId = end ? end->Id() : 0;
    RunTime = time;
    StartPosition = start ? start->GetTransform().Position() : engine::Vec3{0, 0, 0};
    // Without an end object the line shrinks to a point at the start.
    EndPosition = end ? end->GetTransform().Position() : StartPosition;

    GetTransform().SetPosition({StartPosition.x, StartPosition.y, StartPosition.z - 0.15f});

    if (WorldModule && WorldModule->textureSheet) {
        if (color != ColorType::Rnd) {
            // One frame per piece colour, red first; anything outside shows the nearest.
            const int row = std::clamp(static_cast<int>(color) - 1, 0, 5);
            WorldModule->startFrame = {static_cast<float>(row) / 6.0f};
        } else {
            WorldModule->startFrame = {0.0f, 1.0f};
        }
    }

    // The extra 0.3 s keeps the object out of the pool until RePosition, due at the run time, has
    // put the objects back.
    SetRestoreTime(time + kAfterRun);
    Invoke([this] { RePosition(); }, time);

    // VibrationTime serves as both the delay before the vibration and the length of the growth.
    // With 0.9 and a run of 1.5, the growth starts at 0.9 and is cut off by RePosition at 1.5.
    if (time < VibrationTime)
        VibrationTime = time;
    if (options) {
        for (EffectOptions option : *options) {
            if (option == EffectOptions::Vibration_Start)
                Invoke([this] { OnVibration_Start(); }, VibrationTime);
            else if (option == EffectOptions::Vibration_End)
                Invoke([this] { OnVibration_End(); }, VibrationTime);
        }
    }
    Play();
}

void RainbowConvertEffect::Play()
{
    if (WorldModule) {
        WorldModule->GetTransform().SetPosition({EndPosition.x, EndPosition.y, EndPosition.z - 0.5f});
        if (!WorldModule->IsPlaying())
            WorldModule->Play();
    }
    GenerateLine(kBend);
}

void RainbowConvertEffect::GenerateLine(float offset)
{
    // The texture cells are worked out once per instance and kept for later uses. Two rows and
    // four columns give a cell size of 0.25 by 0.5 and eight offsets from (0, 0) to (0.75, 0.5).
    if (LineOffset.empty()) {
        LineSize = {1.0f / LineCol, 1.0f / LineRow};
        for (int i = 0; i < LineRow; ++i)
            for (int j = 0; j < LineCol; ++j)
                LineOffset.push_back({static_cast<float>(j) / LineCol, static_cast<float>(i) / LineRow});
    }
    if (LineStrip) {
        const engine::Vec3 towardViewer{0, 0, -1};
        engine::Vec3 mid = (StartPosition + EndPosition) * 0.5f;
        engine::Vec2 along{EndPosition.x - StartPosition.x, EndPosition.y - StartPosition.y};
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // The middle point moves at right angles to the line. For a line along (3, 4) the length
        // is 5 and the side is (-0.8, 0.6), so a shift of 0.3 moves it by (-0.24, 0.18). With both
        // ends on one spot there is no direction and the division would fail, so the bend is left
        // out.
        if (length > 0) {
            const engine::Vec2 side{-along.y / length, along.x / length};
            const float shift = engine::Random::Range(-offset, offset);
            mid += engine::Vec3{side.x * shift, side.y * shift, 0};
        }
        LineStrip->useWorldSpace = true;
        LineStrip->SetPoints({StartPosition + towardViewer, mid + towardViewer, EndPosition + towardViewer});
        LineStrip->textureScale = LineSize;
        if (LineOffset.size() > 1)
            LineStrip->textureOffset = LineOffset[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(LineOffset.size())))];
    }
    timer = duration;
}

void RainbowConvertEffect::OnFrame()
{
    engine::Object* start = StartObject();
    engine::Object* end = End();
    // Steps of +0.05 and -0.05 alternate by frame, so a pair cancels out and the object does not
    // drift. Both objects must still exist, even if only one of them shakes.
    if (start && end) {
        const float step = on ? kShake : -kShake;
        if (vibration_Start) {
            engine::Vec3 p = start->GetTransform().LocalPosition();
            start->GetTransform().SetLocalPosition({p.x + step, p.y, p.z});
        }
        if (vibration_End) {
            engine::Vec3 p = end->GetTransform().LocalPosition();
            end->GetTransform().SetLocalPosition({p.x + step, p.y, p.z});
        }
        on = !on;
    }
    const float dt = engine::Time::Delta();
    if (RunTime > 0) {
        RunTime -= dt;
        if (timer <= 0) {
            GenerateLine(kBend);
            timer = duration;
        }
        timer -= dt;
    }
    if (RunTime <= 0 && CompleteAction) {
        // The completion is moved out and the member emptied before the call. Otherwise it would
        // run again on the next frame, since RunTime stays at or below 0, and a new completion set
        // from inside the callback would be lost. No member is touched after the call.
        std::function<void()> done = std::move(CompleteAction);
        CompleteAction = nullptr;
        if (LineStrip)
            LineStrip->ClearPoints();
        done();
    }
}

void RainbowConvertEffect::OnVibration_Start()
{
    engine::Object* start = StartObject();
    if (!start)
        return;
    // The target is taken from the x scale alone: 1.0 grows to 1.2.
    const float to = start->GetTransform().LocalScale().x * 1.2f;
    m_StartGrow = engine::Tweens::Scale(start->GetTransform(), to, VibrationTime).Handle();
    vibration_Start = true;
    vibration = true;
}

void RainbowConvertEffect::OnVibration_End()
{
    engine::Object* end = End();
    if (!end)
        return;
    const float to = end->GetTransform().LocalScale().x * 1.2f;
    m_EndGrow = engine::Tweens::Scale(end->GetTransform(), to, VibrationTime).Handle();
    vibration_End = true;
    vibration = true;
}

void RainbowConvertEffect::RePosition()
{
    // Only what this effect shook is put back: an untouched piece may have moved on since.
    // Its growth ends here too, or it would go on past the line.
    engine::Tweens::Kill(m_StartGrow);
    engine::Tweens::Kill(m_EndGrow);
    if (engine::Object* end = End(); end && vibration_End) {
        engine::Vec3 p = end->GetTransform().Position();
        // The shake changed local x, so x is put back while y and z keep their present values. The
        // start object below gets its whole position back.
        end->GetTransform().SetPosition({EndPosition.x, p.y, p.z});
        end->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (engine::Object* start = StartObject(); start && vibration_Start) {
        start->GetTransform().SetPosition(StartPosition);
        start->GetTransform().SetLocalScale({1, 1, 1});
    }
    // OnFrame goes on running until the pool takes the effect back; with the flags left set it
    // would shake the objects again.
    vibration_Start = vibration_End = false;
}

void RainbowConvertEffect::ReStore()
{
    vibration = false;
    m_Start = m_End = nullptr;
    m_StartId = m_EndId = 0;
    Restore();
}
