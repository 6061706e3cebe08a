#pragma once

#include "game/board/ItemDrop.h"
#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TemplateFields;
}

class Board;
class MatchManager;
class UI_ThreeMatch;

// A piece that can stand in a cell. Subclasses give each kind its burst,
// combinations and credit; this base gives the neutral behaviour and the touches.
class Item : public engine::Component, public engine::PointerHandler {
public:
    // Sprites live in this atlas.
    static constexpr const char* Atlas = "board";

    // Raised on every accepted press on a piece.
    static inline engine::Event<Item*> OnClickItem;

    // The touch gesture in progress, shared by all pieces.
    static inline bool SwitchingTouch = false;
    static inline bool SwitchStart = false;
    static inline Item* Swap_A = nullptr;
    static inline Item* Swap_B = nullptr;

    // Looks; for coloured kinds entry colour - 1.
    std::vector<std::string> List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;
    bool HaveNextItem = false;

    MatchManager* m_MatchMgr = nullptr;
    UI_ThreeMatch* m_UIMgr = nullptr;
    engine::SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    // Partner kind of the last combination this piece ran.
    ItemType m_Conbinetype = ItemType::None;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    // Still scaling up after creation; its fall waits for this.
    bool m_CreateAnim = false;
    // Fall state; reset at every Init.
    ::ItemDrop m_ItemDrop;
    int m_WarpPassCount = 0;
    float m_ItemDestoryTime = 0.25f;
    bool m_MissionApplied = false;

    // Score of one burst.
    virtual int GetDestoryScore(bool combo);
    // Prepares a pooled piece for a new life in a cell.
    virtual void Init(Board* board, ItemType type, ColorType color);
    // Takes over the kind-specific state of a piece of the same kind.
    virtual void Copy(Item* item);
    // The piece's own burst; Complete runs exactly once when done.
    virtual void Brust(std::function<void()> Complete);
    // Collects the piece without bursting it.
    virtual void Take(std::function<void()> Complete);
    // True when this piece combines with a swapped partner of that kind.
    virtual bool CheckCombine(ItemType combinetype);
    // Runs the combination with a partner of that kind.
    virtual void CombineBrust(ItemType combinetype, std::function<void()> Complete);
    // Credits the piece's mission once per life.
    virtual void MissionApply();
    // Gives the piece back to the pool.
    virtual void Destroy();
    // Shows sprite entry index when there is one.
    virtual void SetSprite(int index);
    // Sprite child back to scale 1 and no rotation.
    virtual void ResetSprite();
    // Sets the colour and shows its look (None keeps the look).
    virtual void SetColor(ColorType color);
    // Release of a press that began on this piece.
    virtual void OnTouchUp();

    // Shows or hides the sprite child; the piece itself stays active.
    void SetVisible(bool visible);
    // Burst delay and whether the burst plays its score, sound and effect.
    void SetDestroyTime(float DestoryTime, bool bBust);
    // Takes a stage colour; another than the current one.
    void SetColorRandom();
    void SetColorRandomOther();
    // A stage colour other than the current one; the current one when the stage has no other.
    ColorType GetRandomOtherColor();
    // One of the stage's colours.
    ColorType GetRandomColor();
    // Whether the next burst plays its sound.
    void SetBrustSound(bool snd);
    // Press on this piece.
    void OnTouchDown();
    // A held touch moved onto this piece.
    void OnTouchEnter();
    // True when item is the piece of an orthogonal neighbour cell.
    bool CheackNeighbor(const Item* item) const;
    // Back onto its cell's x and y at depth 0.
    void ResetPosition();
    // Waits for the creation scale-up, then falls toward des (bd the cell it falls into, or none).
    engine::Task DropAnim(engine::Vec3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
        DROP_DIR drop_Dir);
    // The landing squash, by the factory's hardness.
    void ListDropAnim(DROP_DIR drop_Dir);

    // Forgets the gesture in progress (stage start and end).
    static void ResetSwapState();

    void OnPointerPress(const engine::PointerEvent&) override { OnTouchDown(); }
    void OnPointerEnter(const engine::PointerEvent&) override { OnTouchEnter(); }
    void OnPointerRelease(const engine::PointerEvent&) override { OnTouchUp(); }

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    void OnRelease() override;

    // The controller for touches and colours, cached or current.
    MatchManager* MatchMgr() const;
};
