#pragma once

#include <memory>

namespace engine {

// The one instance of a replaceable device service: made as Default on first use, replaced
// by tests with their own.
template <class Service, class Default>
class ServiceSlot {
public:
    // The service in use.
    static Service& Get()
    {
        if (!Current())
            Current() = std::make_unique<Default>();
        return *Current();
    }
    // Replaces the service; returns the previous one.
    static std::unique_ptr<Service> Set(std::unique_ptr<Service> service)
    {
        std::unique_ptr<Service> previous = std::move(Current());
        Current() = std::move(service);
        return previous;
    }

private:
    static std::unique_ptr<Service>& Current()
    {
        static std::unique_ptr<Service> service;
        return service;
    }
};

} // namespace engine
