#pragma once

#include <QString>

#include <optional>

// Why the application is about to quit. Whoever asks the application to quit sets it just
// before ("user" from the menu-bar quit action, "signal" for a termination signal, "update"
// before an update relaunches the application); the shutdown records it, or "logout" when
// nothing set it. Callable from any thread.
namespace QuitReason {

inline const QString user = QStringLiteral("user");
inline const QString signal = QStringLiteral("signal");
inline const QString update = QStringLiteral("update");
inline const QString logout = QStringLiteral("logout");

void setPending(const QString& reason);
// Sets the reason only when none is pending yet; true when it was set.
bool setPendingIfUnset(const QString& reason);
std::optional<QString> pending();
void clearPending();

} // namespace QuitReason
