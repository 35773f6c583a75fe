#pragma once

#include <atomic>

// Services the application installs at start-up and the settings layer reaches through
// `T::shared()`: one slot per service type.

// The implementation installed for `Service`, or nullptr.
template <typename Service>
std::atomic<Service*>& installedService()
{
    static std::atomic<Service*> p{nullptr};
    return p;
}

// What is installed for `Service`, or else a `Forwarder` that passes each call on to what is
// installed at the time of the call, so a holder taken early still reaches it later.
template <typename Service, typename Forwarder>
Service& installedServiceOr()
{
    static Forwarder forwarder;
    auto* p = installedService<Service>().load();
    return p ? *p : forwarder;
}

// What is installed for `Service`, or else a `StandIn` for when that part is absent. For
// callers that look the service up at each use, so a late install is still seen.
template <typename Service, typename StandIn>
Service& installedServiceOrStandIn()
{
    static StandIn standIn;
    auto* p = installedService<Service>().load();
    return p ? *p : standIn;
}
