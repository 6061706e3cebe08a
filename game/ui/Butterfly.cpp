/*
 * Lets a sprite fly out from a start point, rest, fly back to a start point and vanish, over and
 * over while active. WaitAndPlay pauses and calls Play, whose tween on completion starts the next
 * wait with the direction reversed. OnFrame turns the sprite by its movement during a flight.
 * Deactivation must end both the wait and the tween.
 */
#include "game/ui/Butterfly.h"

#include "game/core/Debug.h"
#include "game/ui/ButterflyPath.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"

#include <nlohmann/json.hpp>

namespace {
bool Holds(const std::vector<engine::Vec3>& path, const engine::Vec3& p)
{
    for (const engine::Vec3& q : path) {
        const engine::Vec3 d = q - p;
        // Compares the squared distance, so points closer than 0.00001 count as the same.
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f)
            return true;
    }
    return false;
}
}  // namespace

void Butterfly::Load(const engine::TemplateFields& fields)
{
    if (fields.Has("butterflyPath"))
        butterflyPath = fields.ComponentAt<ButterflyPath>("butterflyPath");
    if (fields.Has("nabi"))
        nabi = fields.ComponentAt<engine::UISprite>("nabi");
    colors.clear();
    for (const auto& c : fields.Json().value("colors", nlohmann::json::array())) {
        engine::Color color;
        if (engine::TemplateFields::ReadColor(c, color))
            colors.push_back(color);
    }
}

void Butterfly::ShowSprite(bool on)
{
    if (nabi)
        nabi->GetObject().SetActive(on);
}

void Butterfly::Tint()
{
    if (!nabi || colors.empty())
        return;
    engine::Color c = engine::Random::Pick(colors);
    // Only the hue changes; the sprite keeps the transparency it had.
    c.a = nabi->GetColor().a;
    nabi->SetColor(c);
}

void Butterfly::OnActivate()
{
    ShowSprite(false);
    Tint();
    m_wait = StartTask(WaitAndPlay(true));
}

void Butterfly::OnDeactivate()
{
    StopAllTasks();
    engine::Tweens::Kill(sequence);
    // Reset by hand, because the flight was cut short before its completion could do it.
    isMove = false;
}

engine::Task Butterfly::WaitAndPlay(bool isStart)
{
    // A fresh pause of 1 to 5 seconds before each flight, out or back.
    startTime = engine::Random::Range(1.0f, 5.0f);
    co_await engine::WaitSeconds{startTime};
    Play(isStart);
}

void Butterfly::AddWayPoints()
{
    if (!butterflyPath)
        return;
    // An upper bound on the points added, since a pick already on the path is dropped; picking the
    // same one twice adds it once.
    const int n = engine::Random::Range(1, 4);
    for (int i = 0; i < n; ++i) {
        engine::Object* way = butterflyPath->WayPointRandomPick();
        if (!way)
            return;
        const engine::Vec3 p = way->GetTransform().Position();
        if (!Holds(path, p))
            path.push_back(p);
    }
}

void Butterfly::Play(bool isStart)
{
    path.clear();
    engine::Object* start = butterflyPath ? butterflyPath->StartPointRandomPick() : nullptr;
    if (!start) {
        // No new wait is started here, so the cycle rests until the next activation.
        Util::Debug::LogWarning("butterfly on " + GetObject().Name() + " has no start point to fly from");
        return;
    }
    if (isStart) {
        const engine::Vec3 p = start->GetTransform().Position();
        path.push_back(p);
        // The outward flight jumps to its start while the sprite is still hidden, then shows it in
        // a new colour.
        GetTransform().SetPosition(p);
        ShowSprite(true);
        Tint();
        AddWayPoints();
    } else {
        AddWayPoints();
        // The way back leaves from where the butterfly rests and ends at a newly picked start
        // point, which need not be the one it came from.
        path.push_back(start->GetTransform().Position());
    }
    isMove = true;
    // Without this the first frame would compare with a place from before the jump and might face
    // the wrong way.
    r = GetTransform().Position();
    engine::Tween& flight = engine::Tweens::Path(GetTransform(), path, kFlightTime, engine::PathType::CatmullRom)
                                .SetEase(engine::Ease::Linear)
                                .OnComplete([this, isStart] {
                                    isMove = false;
                                    if (!isStart)
                                        ShowSprite(false);
                                    StopTask(m_wait);
                                    // An inactive object starts no wait; OnActivate begins the
                                    // cycle anew.
                                    if (GetObject().ActiveInHierarchy())
                                        m_wait = StartTask(WaitAndPlay(!isStart));
                                });
    sequence = flight.Handle();
}

void Butterfly::OnFrame()
{
    if (!isMove)
        return;
    const engine::Vec3 now = GetTransform().Position();
    // Growing x takes the left rotation, as from 10 to 12; shrinking or equal x takes the right
    // one.
    if (nabi)
        nabi->GetTransform().SetLocalEuler(now.x > r.x ? left : right);
    r = now;
}
