/*
 * Keeps callbacks in one process-wide list behind a mutex and runs them in the order they were
 * posted.
 */
#include "engine/device/ServiceQueue.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& QueueMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& Queue()
{
    static std::vector<std::function<void()>> queue;
    return queue;
}
} // namespace

void ServiceQueue::Post(std::function<void()> callback)
{
    if (!callback)
        return;
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(callback));
}

void ServiceQueue::Deliver()
{
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(QueueMutex());
        // The swap empties the queue under the lock; the callbacks run after its release, since
        // one that calls Post would otherwise lock the same mutex twice.
        now.swap(Queue());
    }
    for (auto& callback : now)
        callback();
}

void ServiceQueue::Clear()
{
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

std::size_t ServiceQueue::Pending()
{
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

} // namespace engine
