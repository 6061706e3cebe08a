#pragma once

// Text-table ids of the title and the world map.
struct TextIds {
    static constexpr int Play = 13;
    static constexpr int GameTitle = 1000;
    static constexpr int Loading = 1001;
};
