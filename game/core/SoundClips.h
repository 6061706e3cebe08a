#pragma once

#include <string>
#include <string_view>
#include <vector>

// The clip names the game plays and where their files lie.
class SoundClips {
public:
    // Every clip name, music first.
    static const std::vector<std::string>& Names();
    // Whether the name is one of the music tracks.
    static bool IsMusic(std::string_view name);
    // Resource path of the clip's file.
    static std::string Path(std::string_view name);
};
