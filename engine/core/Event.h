#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

// Handle of one handler added to an Event; 0 is none.
using EventHandlerId = std::uint64_t;

// Multicast event. Handlers may be added or removed while it is being raised: a handler
// removed during a raise is not called later in that raise, one added is first called in
// the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the optional owner lets RemoveOwner drop all of one owner's handlers.
    EventHandlerId Add(Handler handler, const void* owner = nullptr)
    {
        EventHandlerId id = ++m_nextId;
        m_entries.push_back({id, owner, std::move(handler), true});
        return id;
    }

    // Removes the handler with this id; unknown ids are ignored.
    void Remove(EventHandlerId id)
    {
        for (auto& e : m_entries) {
            if (e.id == id) e.alive = false;
        }
        Compact();
    }

    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner)
    {
        for (auto& e : m_entries) {
            if (e.owner == owner) e.alive = false;
        }
        Compact();
    }

    // Removes every handler.
    void Clear()
    {
        for (auto& e : m_entries) e.alive = false;
        Compact();
    }

    // Calls every handler in the order they were added.
    void Raise(Args... args)
    {
        ++m_depth;
        size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A deque keeps elements in place while handlers add more.
            Entry& e = m_entries[i];
            if (e.alive) e.handler(args...);
        }
        --m_depth;
        Compact();
    }

    // Number of live handlers.
    size_t Count() const
    {
        size_t n = 0;
        for (auto& e : m_entries) n += e.alive ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        EventHandlerId id;
        const void* owner;
        Handler handler;
        bool alive;
    };

    void Compact()
    {
        if (m_depth > 0) return;
        std::erase_if(m_entries, [](const Entry& e) { return !e.alive; });
    }

    std::deque<Entry> m_entries;
    EventHandlerId m_nextId = 0;
    int m_depth = 0;
};

} // namespace engine
