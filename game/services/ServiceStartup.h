#pragma once

#include "engine/core/Component.h"

// The services' share of the game's start-up, for scenes whose game manager does not run
// the start-up task: sign-in, the notification permission, the clock with its network time,
// the advertisement networks and the day's analytics events.
class ServiceStartup : public engine::Component {
protected:
    void OnBegin() override;

private:
    engine::Task Co_Start();
};
