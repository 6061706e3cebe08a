/*
 * Owns the tweens that play on their own and moves them on once a frame. An index by id also
 * covers tweens adopted by sequences, and a count per target lets KillTarget skip its scan when
 * nothing plays there. Finished tweens stay in the list until Compact destroys them after the
 * pass, and their destructor calls Forget to clear the index.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

namespace {

// Where an id stands, or would stand, in a list by id.
template <class List>
auto PlaceOf(List& list, std::uint64_t id)
{
    return std::lower_bound(list.begin(), list.end(), id, [](const auto& e, std::uint64_t v) { return e.first < v; });
}

} // namespace

TweenManager::~TweenManager()
{
    // Makes Forget return at once while the tweens are destroyed below.
    m_dying = true;
    m_tweens.clear();
}

Tween& TweenManager::Add(std::unique_ptr<Tween> tween)
{
    Tween& t = *tween;
    t.m_manager = this;
    t.m_id = ++m_nextId;
    t.m_createdFrame = Time::FrameCount();
    m_byId.emplace_back(t.m_id, &t);
    // A target set before Add was not counted, as the tween had no manager then.
    if (t.m_target) ++m_targets[t.m_target];
    m_tweens.push_back(std::move(tween));
    return t;
}

void TweenManager::Update()
{
    std::uint64_t frame = Time::FrameCount();
    double scaled = Time::Delta();
    double unscaled = Time::UnscaledDelta();
    ++m_updating;
    // Tweens made during the pass wait for the next frame.
    size_t count = m_tweens.size();
    // Indexing survives callbacks that add tweens and move the vector's storage; the raised
    // m_updating holds back Compact, so no slot shifts.
    for (size_t i = 0; i < count; ++i) {
        Tween* t = m_tweens[i].get();
        if (!t || !t->IsPlaying() || t->m_createdFrame >= frame) continue;
        t->Advance(t->m_ignoreTimeScale ? unscaled : scaled);
    }
    --m_updating;
    Compact();
}

void TweenManager::Compact()
{
    if (m_updating > 0) return;
    std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsPlaying(); });
}

void TweenManager::Kill(TweenHandle handle)
{
    if (Tween* t = Find(handle)) t->Kill();
}

void TweenManager::KillTarget(const Object* target)
{
    if (!target || !IsTweening(target)) return;
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Tween* t = m_tweens[i].get();
        if (!t || !t->IsPlaying()) continue;
        if (t->m_target == target) t->Kill();
        else if (auto* s = dynamic_cast<Sequence*>(t)) s->KillNested(target);
    }
}

bool TweenManager::IsTweening(const Object* target) const
{
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second > 0;
}

Tween* TweenManager::Find(TweenHandle handle) const
{
    auto it = PlaceOf(m_byId, handle.id);
    return it != m_byId.end() && it->first == handle.id ? it->second : nullptr;
}

void TweenManager::Clear()
{
    for (auto& t : m_tweens) {
        if (t) t->Kill();
    }
    Compact();
}

std::size_t TweenManager::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& t) { return t && t->IsPlaying(); }));
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween)
{
    for (auto it = m_tweens.rbegin(); it != m_tweens.rend(); ++it) {
        // Leaves an empty slot, which Compact removes later; erasing here could shift slots under
        // Update.
        if (it->get() == &tween) return std::move(*it);
    }
    return nullptr;
}

void TweenManager::Retarget(Tween& tween, const Object* from, const Object* to)
{
    (void)tween;
    if (from) {
        auto it = m_targets.find(from);
        if (it != m_targets.end() && --it->second <= 0) m_targets.erase(it);
    }
    if (to) ++m_targets[to];
}

void TweenManager::Forget(Tween& tween)
{
    if (m_dying) return;
    auto it = PlaceOf(m_byId, tween.m_id);
    if (it != m_byId.end() && it->first == tween.m_id && it->second) {
        it->second = nullptr;
        ++m_forgotten;
    }
    // Dropping empty places only when they exceed both 64 and half the index keeps the cost low:
    // 100 of 300 stay, 151 of 300 go.
    if (m_forgotten > 64 && m_forgotten * 2 > m_byId.size()) {
        std::erase_if(m_byId, [](const std::pair<std::uint64_t, Tween*>& e) { return !e.second; });
        m_forgotten = 0;
    }
    // A tween destroyed without being retired still holds its target count.
    if (!tween.m_retired && tween.m_target) Retarget(tween, tween.m_target, nullptr);
}

} // namespace engine
