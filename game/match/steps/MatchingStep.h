#pragma once

#include "game/match/steps/BaseStep.h"

#include "game/core/BoardEnums.h"

#include <cstddef>
#include <vector>

class Board;

// Refills the board and resolves matches every frame until it is at rest.
class MatchingStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // Frames with new matches one stay of the step may have; past it the chain ends and what
    // still lines up waits for the next move, so no stage can keep the board busy for ever.
    static inline int MaxChainPasses = 60;
    // Frames with new matches since the step became current.
    int ChainPasses() const { return m_ChainPasses; }

    // Matches were found in this frame.
    static inline bool MatchBrust = false;
    std::vector<Board*> list_x;
    std::vector<Board*> list_y;
    std::vector<Board*> list_2x2;

    // Finds the shapes of every flagged cell, strongest first, and starts their bursts.
    void CheckMatchCondition(std::vector<Board*>& boards);
    // Whether bd forms the shape of pass type; when it does, the matched set is built and marked.
    bool SpecailItemCondition(Board* bd, int type);
    // Builds the matched set of a special shape and marks the cell that receives the new piece.
    void SetSpecailItem(Board* bd, ItemType type);
    // The merge animation; bd is none for a plain match.
    void SetSpecialEffect(Board* bd);
    // Jelly monsters of a matched set that take new colours.
    void SetJellyMonCheck();
    // The refill of this frame from every drop start.
    void Drop();
    // Food on its arrival cell is collected.
    void CheckFood();
    // Rings pull in a piece of their colour.
    void CheckRing();
    // The cell that receives the new piece of the set built from bd, or none.
    Board* SpecialTarget(Board* bd) const;

private:
    // What a cell's partners make: their counts, the square, and the sides they lie on
    // (1 left, 2 right, 4 below, 8 above).
    struct Shape {
        bool known = false;
        std::size_t row = 0;
        std::size_t column = 0;
        bool square = false;
        int sides = 0;
    };
    // The shape of bd from the partner lists just found.
    Shape ShapeOf(const Board* bd) const;
    // Whether the shape is the one pass type makes.
    static bool Forms(const Shape& shape, int type);

    int m_ChainPasses = 0;
    // The shape of each flagged cell, while no match has started since it was found.
    std::vector<Shape> m_Shapes;
    // The cells flagged for a check when a pass over the field begins.
    std::vector<Board*> m_Flagged;

    // Row partners, the examined cell, column partners.
    void BuildLineSet(Board* bd);
    // Display copies of the pieces flying into to; they go back to the pool when done.
    // made is the cell whose new piece shows the change effect when they have arrived.
    void FlyCopies(Board* to, const std::vector<Board*>& from, float moveTime, float endScale, Board* made);
    // The glow of a special piece being made, at every piece of the set.
    void SpecialGlow(const std::vector<Board*>& cells);
};
