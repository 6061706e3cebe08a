#pragma once

#include "engine/core/Component.h"
#include "engine/render/AnimationEventReceiver.h"

class WorldMapUI;

// The end of the daily reward's coin animation: the map's top bar counts the coins in.
class dailyrewardgoldani : public engine::Component, public engine::AnimationEventReceiver {
public:
    WorldMapUI* m_worldmap = nullptr;

    // Run by the coin animation's last event.
    void rewardgoldaniend();

    bool OnAnimationEvent(const std::string& method, const std::string& argument) override;
    void Load(const engine::TemplateFields& fields) override;
};
