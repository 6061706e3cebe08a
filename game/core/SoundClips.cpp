/*
 * Holds the list of clip names and maps a name to its file. The music and effect names are kept
 * apart so that IsMusic can search the short list alone, while Names joins both for callers that
 * load everything.
 */
#include "game/core/SoundClips.h"

#include <algorithm>

namespace {

const std::vector<std::string> musicNames = {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm"};

const std::vector<std::string> effectNames = {
    // matches, chains and praise
    "combo", "combo1", "combo2", "combo3", "combo4", "combo5", "4m", "5m", "tm",
    "compose_well_done", "compose_perfect", "compose_victory", "compose_fantastic",
    "compose_amazing", "compose_follow me",
    // the board moving
    "blockchange", "popup", "drop", "shuffle", "object_down", "5move_reminder",
    // special pieces and boosters
    "line", "line_ready", "bomb", "crossbomb", "butterfly_ready", "lightning", "ch_2",
    "ghost_sound", "create_bonus", "bonus_time",
    // obstacles
    "bear_destroy", "bear_goal", "bear_jump", "bottle_destroy", "bread_destroy",
    "cage_destroy", "chameleon_changed", "cracker_destroy", "cre_candy2", "defense_destroy",
    "ice_crush", "icecream_grows", "icecream_removed", "jellymon_eat", "jellymon_jump",
    "mcolor", "slate_find", "spiral_destroy", "timebomb_destroy", "timebomb_explode",
    "timebomb_ticking", "w_crush",
    // interface, coins and rewards
    "button_click", "play_click", "buy", "coin", "coin_full", "reward", "box_open",
    "star", "star1", "star2", "star3", "star_c",
};

} // namespace

const std::vector<std::string>& SoundClips::Names()
{
    // Built on the first call and kept, so the returned reference stays good. It copies two
    // namespace-scope vectors, so it must not be called while static objects are still being
    // initialised.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v = musicNames;
        v.insert(v.end(), effectNames.begin(), effectNames.end());
        return v;
    }();
    return all;
}

bool SoundClips::IsMusic(std::string_view name)
{
    // The whole name must match, case included: "play_bgm1" is music, "play_bgm" is not.
    return std::find(musicNames.begin(), musicNames.end(), name) != musicNames.end();
}

std::string SoundClips::Path(std::string_view name)
{
    // The name is not checked against the lists and goes in as it stands, spaces too: "combo1"
    // gives "sounds/combo1.wav".
    return "sounds/" + std::string(name) + ".wav";
}
