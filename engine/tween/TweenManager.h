#pragma once

#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Object;

// Owns every playing tween and advances them once per frame in creation order.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Takes a new tween; it first advances in the next frame.
    Tween& Add(std::unique_ptr<Tween> tween);
    // Advances all tweens by the frame time (engine use).
    void Update();

    // Kills one tween (no completion).
    void Kill(TweenHandle handle);
    // Kills every tween of the target, also those inside sequences (no completion).
    void KillTarget(const Object* target);
    // True while a tween of the target plays.
    bool IsTweening(const Object* target) const;
    // The live tween of a handle, or none.
    Tween* Find(TweenHandle handle) const;
    // Kills everything.
    void Clear();
    // Number of tweens playing on their own (not inside a sequence).
    std::size_t Count() const;

    // Tween use: bookkeeping.
    std::unique_ptr<Tween> Adopt(Tween& tween);
    void Retarget(Tween& tween, const Object* from, const Object* to);
    void Forget(Tween& tween);

private:
    void Compact();

    std::vector<std::unique_ptr<Tween>> m_tweens;
    // Every tween by id, those in sequences too, in id order (ids only grow); a forgotten one
    // leaves an empty place until enough of them are dropped at once.
    std::vector<std::pair<std::uint64_t, Tween*>> m_byId;
    std::size_t m_forgotten = 0;
    std::unordered_map<const Object*, int> m_targets;
    std::uint64_t m_nextId = 0;
    int m_updating = 0;
    bool m_dying = false;
};

} // namespace engine
