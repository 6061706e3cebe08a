#pragma once

#include "game/board/Item.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
}

class Board;
class SpriteAnimation;

// The jelly monster: eats the matches it takes part in and, once full, can be picked up
// and dropped on any piece, where it lands with a smash and starts again empty.
class JellyMon : public Item {
public:
    using Frames = std::vector<std::string>;

    // A monster is full once it has eaten more than 10 pieces.
    static constexpr int MaxEatCnt = 11;

    // The full monster the player has picked up, or none.
    static inline JellyMon* m_BrustJellyMon = nullptr;
    // A picked-up monster is in its jump.
    static inline bool JellyMon_Fly = false;

    // Eating and jump frames per colour, red first (template).
    std::array<Frames, 6> List_AnimSprite;
    std::array<Frames, 6> List_FlyAnimSprite;
    // The tables the animations are taken from, by colour - 1.
    std::vector<Frames> List_FrameInfo;
    std::vector<Frames> List_FlyFrameInfo;
    SpriteAnimation* SpriteAnim = nullptr;
    // Shown while the monster is full.
    engine::ParticleSystem* TouchEffect = nullptr;
    engine::Object* TutorialEffect = nullptr;
    // Pieces eaten since creation.
    int m_EatCnt = 0;
    // An animation was started and its end has not been handled.
    bool animplay = true;

    JellyMon();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    // Only a one-frame task: the board never bursts a jelly monster.
    void Brust(std::function<void()> Complete) override;
    void SetSprite(int index) override;
    void ResetSprite() override;
    void OnTouchUp() override;

    // True once more than 10 pieces were eaten.
    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    // One eaten piece.
    void EatCount() { ++m_EatCnt; }
    // The eating frames of its colour, once.
    void Animation_play();
    void Animation_Stop();
    // The jump frames of its colour, looping.
    void Animation_Fly();
    // The full look and its effects.
    void SetFullSprite();

    // Drops the picked-up monster on a cell; refused after a drag, during a jump and on a monster.
    static void JellyMonDrop(Board* board);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void ShowEffects(bool show);
    // The jump to target and, at its end, the landing.
    void Fly(Board* target);
    // The landing smash; done runs when it has finished.
    void Land(Board* target, std::function<void()> done);

    // Counts the lives of this object, so a late landing can tell it is stale.
    std::uint32_t m_Life = 0;
};
