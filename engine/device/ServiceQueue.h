#pragma once

#include <functional>

namespace engine {

// The main-thread queue of the phone services' stand-ins: what they post is delivered at the
// start of a later frame, never inside the call that caused it.
class ServiceQueue {
public:
    // Queues a callback for the next frame (safe from any thread).
    static void Post(std::function<void()> callback);
    // Runs what was queued before this call; what those callbacks post waits for the next one.
    static void Deliver();
    // Drops everything queued (tests, scene teardown).
    static void Clear();
    // Number of callbacks waiting.
    static std::size_t Pending();
};

} // namespace engine
