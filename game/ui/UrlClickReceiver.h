#pragma once

#include <string>

// Receives the links a label's link click hands on (see LableUrlClick::EType::SendMessage).
class UrlClickReceiver {
public:
    virtual ~UrlClickReceiver() = default;
    // The link the player tapped.
    virtual void OnUrlClick(const std::string& link) = 0;
};
