#pragma once

#include <vector>

class Board;

// One swap: the piece at (ax, ay) moves onto its neighbour at (bx, by).
struct Swap {
    int ax, ay, bx, by;
};

// The swaps the controller accepts: a combination or an exchange that makes a match.
std::vector<Swap> AcceptedSwaps(const std::vector<Board*>& cells);
