/*
 * Shoots pairs of beam halves from a cell in opposite directions, with trails and particles in a
 * piece's colour. The LineXEffect, LineYEffect and LineCEffect calls pick entries of lineObjects
 * and hand them to Shoot, which clears what the last use left, prepares the chosen entries and
 * builds one tween sequence. TravelInsideField limits how far a half moves. When the sequence
 * completes, the beams are hidden, moved home and the object is scheduled for the pool. The fade
 * writes into the trail colours, so SetColor has to set them afresh for a new shot.
 */
#include "game/ability/TwinLineEffect.h"

#include "game/ability/EffectManager.h"
#include "game/core/ObjectPool.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Atlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>


namespace {
constexpr float kBeamZ = -1.5f;
constexpr float kFreeAfter = 0.5f;

// How far (in the half's own units) a beam half may travel before its head leaves the used
// rows and columns of the field; as far as wanted when no stage is being played.
float TravelInsideField(const engine::Transform& half, const engine::Vec3& from, float sign, float wanted)
{
    MatchManager* match = MatchManager::Instance();
    const engine::Transform* parent = half.Parent();
    if (!match || !match->m_gameField || !match->m_CSD || !parent)
        return wanted;
    const engine::Vec3 f = match->m_gameField->GetTransform().Position();
    // With the field at (0, 0) and no empty rows, the edges are -0.36 and 6.12 across, and 0.36
    // and -6.12 down. One empty row at the top lowers the top edge to -0.36; one at the bottom
    // raises the bottom edge to -5.4.
    const float left = f.x - 0.36f, right = f.x + 5.76f + 0.36f;
    const float top = f.y + 0.36f - 0.72f * static_cast<float>(match->TopEmptyCnt);
    const float bottom = f.y - 5.76f - 0.36f + 0.72f * static_cast<float>(match->BottomEmptyCnt);
    // World movement for one local unit along the beam. Subtracting the transformed origin cancels
    // the parent's position and leaves its rotation and scale.
    const engine::Vec3 step = parent->TransformPoint({0, sign, 0}) - parent->TransformPoint({0, 0, 0});
    const float unit = std::sqrt(step.x * step.x + step.y * step.y);
    if (unit < 1e-6f)
        return wanted;
    // The nearest edge in the direction of travel decides. From x = 2.88 with a step of (1, 0) the
    // right edge at 6.12 is 3.24 units away, so a wanted 10 becomes 3.24 and a wanted 2 stays 2.
    // Directions with almost no movement are skipped, as they would divide by nearly zero. A start
    // beyond the edge gives a negative value, which becomes 0.
    float t = 1e9f;
    if (step.x > 1e-6f) t = std::min(t, (right - from.x) / step.x);
    if (step.x < -1e-6f) t = std::min(t, (left - from.x) / step.x);
    if (step.y > 1e-6f) t = std::min(t, (top - from.y) / step.y);
    if (step.y < -1e-6f) t = std::min(t, (bottom - from.y) / step.y);
    return std::clamp(t, 0.0f, wanted);
}

engine::Color WithAlpha(engine::Color c, float alpha)
{
    c.a = alpha;
    return c;
}
} // namespace

void TwinLineEffect::Load(const engine::TemplateFields& fields)
{
    scale_time = fields.Float("scale_time", scale_time);
    scale_out = fields.Float("scale_out", scale_out);
    move_amount = fields.Float("move_amount", move_amount);
    const auto& json = fields.Json();
    if (auto list = json.find("m_ListLineSpr"); list != json.end() && list->is_array()) {
        m_ListLineSpr.clear();
        // An entry that is not text still takes a slot, because SetSprite finds the sprite by the
        // colour's position in the list.
        for (const auto& name : *list)
            m_ListLineSpr.push_back(name.is_string() ? engine::Atlas::FindSprite(name.get<std::string>()) : nullptr);
    }
    auto list = json.find("lineObjects");
    if (list == json.end() || !list->is_array())
        return;
    // Entries beyond the size of lineObjects are ignored, and slots without an entry keep what
    // they had.
    for (std::size_t i = 0; i < lineObjects.size() && i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (!entry.is_object())
            continue;
        // The nested entry gets the same root, so its paths are resolved from the template root as
        // well.
        engine::TemplateFields line(entry, fields.Root(), "lineObjects");
        LineObject& target = lineObjects[i];
        target.lineObject = line.ObjectAt("lineObject");
        target.alpha = line.ComponentAt<engine::SpriteRenderer>("alpha");
        target.alpha_Trail_Color = line.ComponentAt<engine::TrailRenderer>("alpha_Trail_Color");
        target.alpha_Trail = line.ComponentAt<engine::TrailRenderer>("alpha_Trail");
        target.alpha_Particle = line.ComponentAt<engine::ParticleSystem>("alpha_Particle");
        target.beta = line.ComponentAt<engine::SpriteRenderer>("beta");
        target.beta_Trail_Color = line.ComponentAt<engine::TrailRenderer>("beta_Trail_Color");
        target.beta_Trail = line.ComponentAt<engine::TrailRenderer>("beta_Trail");
        target.beta_Particle = line.ComponentAt<engine::ParticleSystem>("beta_Particle");
    }
}

void TwinLineEffect::OnCreate()
{
    // Nothing shows or emits until Shoot switches on the entries it uses.
    ActiveTrailAll(false);
    ActiveLineObjectAll(false);
}

void TwinLineEffect::LineXEffect(const engine::Vec3& pos, ColorType color) { Shoot(pos, color, {0}); }

void TwinLineEffect::LineYEffect(const engine::Vec3& pos, ColorType color) { Shoot(pos, color, {1}); }

void TwinLineEffect::LineCEffect(const engine::Vec3& pos, ColorType color) { Shoot(pos, color, {2, 3}); }

void TwinLineEffect::Shoot(const engine::Vec3& pos, ColorType color, std::initializer_list<int> used)
{
    // A use cut short (a stage restart) may have left other beams out.
    ActiveTrailAll(false);
    ActiveLineObjectAll(false);
    // Trails are already off and cleared here, so moving the halves home does not draw a streak
    // across the board.
    for (LineObject& line : lineObjects)
        IniPosition(line);
    GetTransform().SetPosition({pos.x, pos.y, kBeamZ});
    // A random colour is settled once, so that the tint and the sprite agree.
    if (color == ColorType::None)
        color = static_cast<ColorType>(engine::Random::Range(1, 7));
    const engine::Color tint = EffectManager::PieceColor(color);

    engine::Sequence& sequence = engine::Tweens::NewSequence();
    sequence.SetTarget(&GetObject());
    for (int idx : used) {
        LineObject& target = lineObjects[static_cast<std::size_t>(idx)];
        // TravelInsideField measures from the cell, so the halves have to be at local zero before
        // the distance is taken.
        IniPosition(target);
        SetSprite(target, color);
        ActiveLineObject(target, true);
        SetColor(target, tint);
        ActiveTrail(target, true);
        // The beams end at the field's edge instead of flying on over the band around it.
        if (target.alpha)
            sequence.Insert(0, engine::Tweens::LocalMoveY(target.alpha->GetTransform(),
                                   TravelInsideField(target.alpha->GetTransform(), pos, 1, move_amount), scale_time)
                                   .SetEase(engine::Ease::OutSine));
        // The second half runs the other way: its distance is measured along negative y and then
        // negated for the move.
        if (target.beta)
            sequence.Insert(0, engine::Tweens::LocalMoveY(target.beta->GetTransform(),
                                   -TravelInsideField(target.beta->GetTransform(), pos, -1, move_amount), scale_time)
                                   .SetEase(engine::Ease::OutSine));
    }
    if (scale_out > 0) {
        for (int idx : used) {
            LineObject* target = &lineObjects[static_cast<std::size_t>(idx)];
            // The fade fills the last part of the move and ends with it. With a scale_time of 1.0
            // and a scale_out of 0.4 it starts at 0.6 and lasts 0.4.
            sequence.Insert((1.0f - scale_out) * scale_time,
                            engine::Tweens::Value(1, 0, scale_time * scale_out, [this, target](float a) {
                                SetColorAlpha(*target, a);
                            }).SetEase(engine::Ease::OutQuart));
        }
    }
    // An initializer_list does not own its values, which may be gone once Shoot returns. The
    // completion runs later and needs its own copy.
    const std::vector<int> usedList(used);
    sequence.OnComplete([this, usedList] {
        ActiveLineObjectAll(false);
        ActiveTrailAll(false);
        for (int idx : usedList)
            IniPosition(lineObjects[static_cast<std::size_t>(idx)]);
        // The object is hidden by now but stays out of the pool for another 0.5 s.
        SetRestoreTime(kFreeAfter);
    });
}

TwinLineEffect::LineObject* TwinLineEffect::GetLineObject(int idx)
{
    if (idx < 0 || idx >= static_cast<int>(lineObjects.size()))
        return nullptr;
    return &lineObjects[static_cast<std::size_t>(idx)];
}

void TwinLineEffect::IniPosition(LineObject& target)
{
    if (target.lineObject)
        target.lineObject->GetTransform().SetLocalScale({1, 1, 1});
    for (engine::SpriteRenderer* half : {target.alpha, target.beta})
        if (half)
            half->GetTransform().SetLocalPosition({0, 0, 0});
}

void TwinLineEffect::SetSprite(LineObject& target, ColorType color)
{
    // Without a list the halves keep the sprites they have. With a list, a colour that has no slot
    // sets a null sprite on both halves.
    if (m_ListLineSpr.empty())
        return;
    const engine::Sprite* sprite = nullptr;
    // Colour values start at 1 and the list at 0, so colour 1 takes slot 0 and colour 6 takes slot
    // 5.
    const int index = static_cast<int>(color) - 1;
    if (color == ColorType::None)
        sprite = m_ListLineSpr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_ListLineSpr.size())))];
    else if (index >= 0 && index < 6 && index < static_cast<int>(m_ListLineSpr.size()))
        sprite = m_ListLineSpr[static_cast<std::size_t>(index)];
    for (engine::SpriteRenderer* half : {target.alpha, target.beta})
        if (half)
            half->SetSprite(sprite);
}

void TwinLineEffect::SetColor(LineObject& target, const engine::Color& color)
{
    for (engine::ParticleSystem* system : {target.alpha_Particle, target.beta_Particle}) {
        if (!system)
            continue;
        system->startColor = color;
        // A system still running from an earlier shot is restarted, so the burst begins afresh in
        // the new colour.
        system->Stop();
        system->Play();
    }
    for (engine::TrailRenderer* trail : {target.alpha_Trail_Color, target.beta_Trail_Color}) {
        if (!trail)
            continue;
        // When the fade is on, it has driven the alpha to 0 by the end of the last shot, so the
        // whole colour is written again. Without a fade nothing here changes the alpha, and the
        // trail keeps its own values at both ends.
        if (scale_out > 0) {
            trail->startColor = color;
            trail->endColor = color;
        } else {
            trail->startColor = WithAlpha(color, trail->startColor.a);
            trail->endColor = WithAlpha(color, trail->endColor.a);
        }
    }
    // These trails are faded by the same tween and would stay invisible on the next shot if their
    // alpha were not put back.
    if (scale_out > 0)
        for (engine::TrailRenderer* trail : {target.alpha_Trail, target.beta_Trail})
            if (trail) {
                trail->startColor = engine::Color::White();
                trail->endColor = engine::Color::White();
            }
}

void TwinLineEffect::SetColorAlpha(LineObject& target, float alpha)
{
    for (engine::TrailRenderer* trail :
         {target.alpha_Trail_Color, target.alpha_Trail, target.beta_Trail_Color, target.beta_Trail}) {
        if (!trail)
            continue;
        // Alpha is replaced, not multiplied, so a trail whose two ends differed would lose that
        // difference.
        trail->startColor = WithAlpha(trail->startColor, alpha);
        trail->endColor = WithAlpha(trail->endColor, alpha);
    }
}

void TwinLineEffect::Emit(engine::TrailRenderer* trail, bool active)
{
    if (!trail)
        return;
    trail->SetEmitting(active);
    // Stopping the emission leaves the points already laid; clearing them removes the visible
    // trail at once.
    if (!active)
        trail->Clear();
}

void TwinLineEffect::ActiveTrail(LineObject& target, bool active)
{
    for (engine::TrailRenderer* trail :
         {target.alpha_Trail_Color, target.alpha_Trail, target.beta_Trail_Color, target.beta_Trail})
        Emit(trail, active);
}

void TwinLineEffect::ActiveLineObject(LineObject& target, bool active)
{
    if (target.lineObject)
        target.lineObject->SetActive(active);
}

void TwinLineEffect::ActiveTrailAll(bool active)
{
    for (LineObject& target : lineObjects)
        ActiveTrail(target, active);
}

void TwinLineEffect::ActiveLineObjectAll(bool active)
{
    for (LineObject& target : lineObjects)
        ActiveLineObject(target, active);
}

void TwinLineEffect::Reset(const engine::Vec3& pos) { GetTransform().SetPosition(pos); }

void TwinLineEffect::Restore()
{
    // Without a pool instance the call does nothing.
    if (ObjectPool::Instance())
        BaseRestore::Restore();
}
