#pragma once

#include "game/board/Item.h"

#include "engine/task/Task.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

// The butterfly piece: when it bursts a free butterfly flies to a chosen cell.
class ButterFlyItem : public Item {
public:
    using Frames = std::vector<std::string>;

    // Idle and flight frames per colour, red first (template).
    std::array<Frames, 6> List_IdleAnimSprite;
    std::array<Frames, 6> List_FlyAnimSprite;
    // The six idle and six flight lists, shared by all butterflies; filled by the first one made.
    static inline std::vector<Frames> List_IdleFrameInfo;
    static inline std::vector<Frames> List_FlyFrameInfo;
    // Sparkles during a flight, or none.
    engine::ParticleSystem* Effect = nullptr;

    void Load(const engine::TemplateFields& fields) override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;
    void SetSprite(int index) override;
    void ResetSprite() override;

    // Stops the frames, the sparkles and every task of the piece.
    void Animation_Stop();
    // Loops the flight frames of its colour at 20 frames a second with sparkles.
    void Animation_Fly();
    // Plays the idle frames once every 4 s, for ever.
    engine::Task Animation_Idle();

protected:
    void OnCreate() override;

private:
    engine::Task Co_Brust(std::function<void()> Complete);
    engine::Task Co_PlayFrames(Frames frames, float fps, bool loop);
    const Frames* FramesOf(const std::vector<Frames>& table) const;
};
