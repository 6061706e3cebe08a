/*
 * Checks that an Event's handlers can be added, removed or dropped by owner while a raise is
 * running.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(Event, HandlersChangedDuringARaiseTakeEffectSafely)
{
    Event<int> ev;
    std::vector<std::string> calls;
    EventHandlerId second = 0;
    EventHandlerId added = 0;
    ev.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        ev.Remove(second);
        // Added during raise 1, so it first runs in raise 2; the guard keeps later raises from
        // adding another.
        if (!added) added = ev.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = ev.Add([&](int) { calls.push_back("second"); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
    EXPECT_EQ(ev.Count(), 2u);
}

TEST(Event, OwnersAndClearRemoveTheirHandlers)
{
    Event<> ev;
    int a = 0, b = 0;
    int ownerA = 0, ownerB = 0;
    ev.Add([&] { ++a; }, &ownerA);
    // Removes itself in the first raise, so b stays 1 while a reaches 2.
    ev.Add([&] { ++b; ev.RemoveOwner(&ownerB); }, &ownerB);
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    ev.Clear();
    ev.Raise();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(ev.Count(), 0u);
}
