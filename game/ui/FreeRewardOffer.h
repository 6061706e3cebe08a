#pragma once

#include "engine/task/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Component;
}

struct FreeReward;

// The free reward for a watched advertisement, offered alike by the shop and the map's top bar.
class FreeRewardOffer {
public:
    // The reward row at the saved index; none when the table lacks it.
    static const FreeReward* Row();
    // Whether a rewarded advertisement is ready to show.
    static bool AdReady();
    // The notice that no advertisement is ready, and a new load of one.
    static void NoAdNotice();
    // The offer: without an advertisement the notice, during the cool-down nothing, else the
    // two-button offer whose OK shows the advertisement with the placement (two frames later,
    // as a task of the owner). Once watched the cool-down starts, watched runs, then the row
    // is granted with gold taking the coin rows.
    static void Offer(engine::Component& owner, std::string placement, std::function<void()> watched,
        std::function<void(int)> gold);
    // The cool-down left as "mm:ss"; none while it does not run.
    static std::optional<std::string> CoolText();
    // Grants a row: one booster with its window for type 1, coins through gold for type 0.
    static void Grant(const FreeReward& row, const std::function<void(int)>& gold);

private:
    static engine::Task Co_Show(std::string placement, std::function<void()> watched, std::function<void(int)> gold);
};
