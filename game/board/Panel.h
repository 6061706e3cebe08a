#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TemplateFields;
}

class Board;

// One layer of a cell's stack: a floor, a cage, a block or a marker. The cell
// aggregates the flags into its rules; subclasses give each kind its hits.
class Panel : public engine::Component, public engine::PointerHandler {
public:
    // Sprites live in this atlas.
    static constexpr const char* Atlas = "board";

    // Looks; layered kinds show entry Defence - 1.
    std::vector<std::string> List_Sprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;
    bool PanelDestroy = true;
    bool ArountBrust = true;
    bool TogetherMission = true;

    engine::SpriteRenderer* m_SpriteRender = nullptr;
    // The cell that created the panel (several cells may hold it).
    Board* m_Board = nullptr;
    PanelType m_PanelType = PanelType::Default_Full;
    // Layers left, or a colour or shape for some kinds.
    int Defence = 1;
    // Warp pair number or a stele's anchor cell.
    int Value = 0;

    // Prepares a pooled panel for a cell.
    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);
    // One hit; Complete(hit, this) runs exactly once, true when it took effect.
    virtual void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete);
    // Creation effect when the board adds the panel during play.
    virtual void Create();
    // Credits the panel's mission after a hit.
    virtual void MissionApply();
    // Shows entry def - 1 when there is one; otherwise the look stays.
    virtual void SetSprite(int def);
    // Short animation when the cell produces a piece.
    virtual void AddAction();
    // Pulses the sprite up to size and back.
    virtual void PlaySpriteTweenScale(float size);
    // Passage effect of warps and belt ends.
    virtual void PlayEffect();

    // Shows or hides the sprite child; the panel itself stays active.
    void SetVisible(bool visible);
    // Jitters the sprite for five frames.
    void Shake(float power);
    // Jitters the sprite for count frames, then puts it back.
    engine::Task Co_Shake(float power, int count);
    // Press on the panel: booster use on its cell.
    void OnTouchDown();

    void OnPointerPress(const engine::PointerEvent&) override { OnTouchDown(); }

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnRelease() override;
};
