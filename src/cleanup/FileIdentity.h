#pragma once

#include <QString>

#include <functional>
#include <optional>

// The identity of a file-system item, to check just before acting that it is still the one a
// sweep found: its device, its inode and its birth time (the item itself; a final link is not
// followed). Rewriting a file in place keeps it; deleting and recreating it does not.
namespace FileIdentity {

using Identity = std::optional<QString>;

// The identity of the item at the path, or none when it is missing or unreadable.
Identity of(const QString& path);
// Both present and equal.
bool isSame(const Identity& a, const Identity& b);
// Takes the identity now; the check later tells whether it is still the same. A path with no
// item now gives a check that is always false.
std::function<bool()> unchanged(const QString& path);

// "<file number>|<seconds>": the seconds as the shortest text that reads back to the same
// double, always with a fractional part ("12|3.5", "12|-1.0"). -1.0 stands for no birth time.
QString text(quint64 fileNumber, double createdSeconds);

} // namespace FileIdentity
