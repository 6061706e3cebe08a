#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/Stage.h"
#include "game/core/StateEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <vector>

namespace engine {
class Object;
}

class Board;
class Item;

// The controller of the stage being played: its cells, step, state and colours.
class MatchManager : public engine::Component {
public:
    // The controller of the scene, or none before one is created.
    static MatchManager* Instance();

    // Raised once per accepted swap or combination.
    static inline engine::Event<> SwitchingApply;

    // Parent of the cells and of every pooled piece, panel and effect of the field.
    engine::Object* m_gameField = nullptr;
    // The 81 cells, index x + 9 * y.
    std::vector<Board*> m_ListBoard;
    StepType m_StepType = StepType::Wait;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    // The stage being played; its limit_Move is the live move counter.
    std::optional<Stage> m_CSD;
    // The colours that may appear in this stage.
    std::vector<ColorType> m_AppearColor;
    // Chance in tenths that the last colour of m_AppearColor is left out of a random colour.
    int m_CrazyColorProb = 0;
    int ComboCnt = 1;
    int BonusComboCnt = 1;
    int GameScore = 0;
    // Abilities that hold the board; the board rests only while it is 0.
    int SpecialEffect = 0;
    bool isSwitching = false;
    bool m_IsFocus = false;
    std::vector<Item*> List_FocusItem;

    // Makes a step current.
    void SetStep(StepType step);
    // Changes the stage's state.
    void SetMatchState(MatchState state);

    // The cell of column x and row y, or none off the field.
    Board* GetBoard(int x, int y) const;
    // One of the stage's colours, leaving the eased colour out by m_CrazyColorProb.
    ColorType GetRandomColor() const;
    // Starts the swap of two neighbouring pieces unless one is running.
    void Switching(Item* a, Item* b);
    // Adds to the stage score and shows a caption at the cell when one is given.
    void ScoreTextShow(int Score, Board* board, ColorType color);
    // True when the piece is one of the pulsing focus pieces.
    bool FocusContainsItem(const Item* item) const;
    // Ends the focus pulse.
    void FocusInit();

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline MatchManager* s_Instance = nullptr;
};
