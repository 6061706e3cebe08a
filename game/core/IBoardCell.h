#pragma once

// Marks the component of a board cell: the pool leaves cells alone when it
// takes every piece and effect back at a stage's start.
class IBoardCell {
public:
    virtual ~IBoardCell() = default;
};
