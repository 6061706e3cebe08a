/*
 * Animates a cell's arrow with coroutines and passes the animation on from cell to cell. Play
 * picks the sprite and starts Co_Play, which moves and fades the arrow and, part of the way
 * through, calls Play on the displayers of the cells in GravityReference. The chain of cells
 * already played travels along by value, so each branch of the wave keeps its own path. A press on
 * a piece reaches Disable, which stops Co_Play and fades out from the alpha then showing.
 */
#include "game/board/GravityDisplayer.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace {

constexpr float kPlayDuration = 0.8f;
// Share of the animation after which the cells downstream start.
constexpr float kFeedShare = 0.15f;
constexpr float kFadeDuration = 0.3f;
// Local distance the arrow covers when the position curve reaches 1.
constexpr float kSlide = 0.52f;

// Entries that cannot be read as two floats are skipped. An array without a usable entry gives an
// empty curve, not the fallback, and that evaluates to 0.
GravityDisplayer::Curve ReadCurve(const nlohmann::json& json, const GravityDisplayer::Curve& fallback)
{
    if (!json.is_array())
        return fallback;
    GravityDisplayer::Curve curve;
    for (const auto& key : json) {
        float pair[2];
        if (engine::TemplateFields::ReadFloats(key, pair, 2, 2))
            curve.keys.emplace_back(pair[0], pair[1]);
    }
    // Evaluate walks the keys in order of progress, so they must be sorted whatever their order in
    // the data.
    std::sort(curve.keys.begin(), curve.keys.end());
    return curve;
}

} // namespace

float GravityDisplayer::Curve::Evaluate(float t) const
{
    if (keys.empty())
        return 0;
    if (t <= keys.front().first)
        return keys.front().second;
    // The first key at or past t closes the segment. With keys (0, 0), (0.5, 1), (1, 0) and t =
    // 0.75 that is the third key, and halfway from 1 to 0 gives 0.5.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            return t1 > t0 ? engine::Lerp(v0, v1, (t - t0) / (t1 - t0)) : v1;
        }
    }
    return keys.back().second;
}

// The direction names the side the fall comes from, so U slides toward negative y. A direction
// outside the four leaves the arrow in place.
engine::Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir)
{
    switch (dir) {
    case DROP_DIR::U: return {0, -kSlide, 0};
    case DROP_DIR::D: return {0, kSlide, 0};
    case DROP_DIR::L: return {kSlide, 0, 0};
    case DROP_DIR::R: return {-kSlide, 0, 0};
    default: return {0, 0, 0};
    }
}

void GravityDisplayer::Load(const engine::TemplateFields& fields)
{
    if (fields.Json().contains("directions") && fields.Json()["directions"].is_array()) {
        m_dropDirections.clear();
        // A non-string entry still takes up a place, because Play uses the numeric drop direction
        // as the index into this list.
        for (const auto& name : fields.Json()["directions"])
            m_dropDirections.push_back(name.is_string() ? name.get<std::string>() : std::string());
    }
    if (fields.Has("target"))
        m_target = fields.ComponentAt<engine::SpriteRenderer>("target");
    if (fields.Has("alphaCurve"))
        alphaCurve = ReadCurve(fields.Json()["alphaCurve"], alphaCurve);
    if (fields.Has("positionCurve"))
        positionCurve = ReadCurve(fields.Json()["positionCurve"], positionCurve);
    offset = fields.GetVec3("offset", offset);
}

void GravityDisplayer::OnCreate()
{
    // Linked at once: the wave reaches a cell through its link, before that cell's arrow has ever played.
    Cell();
    if (m_target)
        m_target->SetAlpha(0);
}

void GravityDisplayer::OnActivate()
{
    // Registered with this as owner so that OnDeactivate can remove it; the event is static and
    // would otherwise keep calling into this component.
    Item::OnClickItem.Add([this](Item* item) { OnClickItem(item); }, this);
}

void GravityDisplayer::OnDeactivate()
{
    Item::OnClickItem.RemoveOwner(this);
}

// Finds the cell on the same object and links it back to this displayer; Co_Play reaches
// downstream arrows through that link. A failed search is not cached, so the next call tries
// again.
Board* GravityDisplayer::Cell()
{
    if (!m_Board) {
        m_Board = GetObject().GetComponent<Board>();
        if (m_Board)
            m_Board->m_GravityDisplayer = this;
    }
    return m_Board;
}

engine::Transform* GravityDisplayer::Target()
{
    if (!m_targetTransform && m_target)
        m_targetTransform = &m_target->GetTransform();
    return m_targetTransform;
}

void GravityDisplayer::SetAlpha(float alpha)
{
    // Writes white along with the alpha, so any tint on the renderer is replaced.
    if (m_target)
        m_target->SetColor({1, 1, 1, alpha});
}

void GravityDisplayer::Play()
{
    Play(std::vector<const Board*>{});
}

void GravityDisplayer::Play(std::vector<const Board*> chain)
{
    Board* cell = Cell();
    if (!cell || !m_target) {
        Util::Debug::LogWarning("GravityDisplayer: '" + GetObject().Name() + "' has no cell or no arrow");
        return;
    }
    // A second feeder can reach this cell while its arrow still plays; the arrow then restarts
    // instead of being moved by two tasks.
    if (AnimationRoutine)
        StopTask(AnimationRoutine);
    AnimationRoutine = {};
    const DROP_DIR dir = cell->DropDir();
    if (dir != DROP_DIR::U)
        UseDefaultGravity = false;
    const auto index = static_cast<std::size_t>(dir);
    if (index < m_dropDirections.size())
        m_target->SetSprite(engine::Atlas::FindSprite(m_dropDirections[index]));
    else
        m_target->SetSprite(nullptr);
    // Added before the cell feeds others: if A feeds B and B feeds A, B receives the chain A,
    // finds A in it and stops there.
    chain.push_back(cell);
    // A task that finishes before its first wait leaves no handle behind.
    engine::TaskHandle handle = StartTask(Co_Play(0, kPlayDuration, GetDropPosition(dir), std::move(chain)));
    if (IsTaskRunning(handle))
        AnimationRoutine = handle;
}

engine::Task GravityDisplayer::Co_Play(float targetAlpha, float duration, engine::Vec3 end, std::vector<const Board*> chain)
{
    engine::Transform* arrow = Target();
    Board* cell = Cell();
    arrow->SetLocalPosition(offset);
    bool fed = false;
    for (float t = 0; t < duration; t += engine::Time::Delta()) {
        const float progress = t / duration;
        // While the panel is fixed the arrow is left untouched, but time runs on and the wave
        // still passes through this cell.
        if (!cell->IsPanelFixed()) {
            SetAlpha(alphaCurve.Evaluate(progress));
            arrow->SetLocalPosition(end * engine::Clamp01(positionCurve.Evaluate(progress)) + offset);
        }
        // With a duration of 0.8 this happens on the first frame past 0.12, once per play.
        if (!fed && t > duration * kFeedShare) {
            fed = true;
            for (Board* next : cell->GravityReference()) {
                // Drop data that loops back would send the wave round for ever.
                if (std::find(chain.begin(), chain.end(), next) != chain.end())
                    continue;
                if (next->m_GravityDisplayer)
                    next->m_GravityDisplayer->Play(chain);
            }
        }
        co_await engine::WaitFrame{};
    }
    SetAlpha(targetAlpha);
    AnimationRoutine = {};
}

// Stopping Co_Play before its feed point also keeps the wave from going further down this path.
void GravityDisplayer::Disable()
{
    if (AnimationRoutine)
        StopTask(AnimationRoutine);
    AnimationRoutine = {};
    if (m_target)
        StartTask(Co_Disable());
}

engine::Task GravityDisplayer::Co_Disable()
{
    Board* cell = Cell();
    // Fading from the current alpha avoids a jump: from 0.8, the arrow stands at 0.4 after 0.15 of
    // the 0.3.
    const float start = m_target->GetColor().a;
    for (float t = 0; t < kFadeDuration; t += engine::Time::Delta()) {
        if (!cell || !cell->IsPanelFixed())
            SetAlpha(start * (1 - t / kFadeDuration));
        co_await engine::WaitFrame{};
    }
    SetAlpha(0);
}

void GravityDisplayer::OnClickItem(Item* item)
{
    (void)item;
    Disable();
}
