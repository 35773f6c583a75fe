#pragma once

#include <QtGlobal>

#include <chrono>

namespace OpenAIConstants {

// Sent as the "originator" header of every OAuth and usage request, and in the authorize URL.
inline constexpr const char* originator = "spendlark-desktop";
// The loopback callback ports: the preferred one, and the one used while it is taken.
inline constexpr quint16 preferredCallbackPort = 1455;
inline constexpr quint16 fallbackCallbackPort = 1457;
inline constexpr std::chrono::seconds requestTimeout{60};
inline constexpr std::chrono::seconds signInTimeout{300};

} // namespace OpenAIConstants
