#pragma once

#include "game/board/Panel.h"
#include "game/core/ConveyerBeltInfo.h"

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

namespace engine {
class Object;
}

class Item;

// One cell of a conveyor belt. Once per move every belt cell lifts its piece, the pieces
// move one cell along, and the piece leaving the End cell comes back in at the Start.
class ConveyerBeltPanel : public Panel {
public:
    // World units per second of every transport move.
    static constexpr float ConveyerBeltSpeed = 1.2f;
    static constexpr engine::Ease ConveyerBeltEase = engine::Ease::InOutQuad;

    // Mask over the neighbour outside the belt's open end (Start and End cells).
    engine::Object* m_Mask = nullptr;
    // The open end's light (Start and End cells).
    engine::Object* m_Particle = nullptr;
    // The cell's place on its belt, read from the stage's record.
    ConveyerBeltInfo m_ConveyerBeltInfo;
    // On a Start cell: the End cell of the same belt, linked once the board is built.
    Board* m_EndBoard = nullptr;
    // Moving arrows for a straight and for a corner cell; m_moveAnimator is this cell's.
    engine::Object* m_moveAnimator1 = nullptr;
    engine::Object* m_moveAnimator2 = nullptr;
    engine::Object* m_moveAnimator = nullptr;
    // Belt pictures; the first is the panel's own sprite.
    std::vector<engine::SpriteRenderer*> m_sprites;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Refused: belts are never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // Shows the arrows moving, or hides them.
    void SetArrow(bool on);
    // Lifts the cell's piece off for the move.
    void ConveyerBeltInItSetting();
    // Runs this cell's part of the move; Complete runs once when it is done.
    void ConveyerBeltMove(std::function<void()> Complete);
    // The move is over: the arrows go.
    void ConveyerBeltStop();
    // Pulses the open end's light.
    void PlayEffect() override;

    // Whether a corner turning from Dir_In to Dir_Out shows its picture mirrored.
    static bool IsMirroredCorner(ConveyerBeltDir in, ConveyerBeltDir out);
    // One cell off toward a side, in world units.
    static engine::Vec3 SideOffset(ConveyerBeltDir side);

protected:
    void OnCreate() override;

private:
    // The neighbour on that side, or none off the field.
    Board* Neighbour(ConveyerBeltDir side) const;
    // Moves a piece to a world point at belt speed; done runs at the end.
    void Carry(Item* item, const engine::Vec3& to, std::function<void()> done);
    // The piece sits exactly on its cell and the cell is checked for matches again.
    static void Settle(Item* item, Board* cell);
};
