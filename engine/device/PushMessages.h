#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

// The push-message service stand-in: a registration token kept in the data folder, a topic
// subscription and messages handed in from outside (tests, tools). Every step goes to the
// event log; events arrive on a later frame.
class PushMessages {
public:
    // The one service.
    static PushMessages& Get();

    // The device's registration token; a received message with its sender and body.
    Event<const std::string&> TokenReceived;
    Event<const std::string&, const std::string&> MessageReceived;

    // Registers the device: the token arrives on a later frame.
    void Subscribe(const std::string& topic = "all");
    // A message as the service would deliver it (on a later frame).
    void Deliver(const std::string& from, const std::string& body);
    // The token, made and stored on first use.
    std::string Token();
    // Forgets the cached token (tests switching data folders).
    void Reset();

private:
    std::string m_token;
};

} // namespace engine
