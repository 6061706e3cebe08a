#pragma once

// A column and a row of the cell grid (or a contour vertex in the same units).
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};
