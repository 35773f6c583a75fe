#pragma once

#include <QString>

#include <optional>

// The folders cleanup and uninstall act in, from AppPaths, refused when the variable behind
// them is unusable: HOME unset, empty or relative, or an XDG folder variable set to a relative
// path. Acting on a fallback there could reach another tree, so the step fails instead.
struct CleanupPlace {
    QString path;  // absolute and normalised; empty when refused
    QString error; // why it was refused

    bool ok() const { return !path.isEmpty(); }
    // base + "/" + a fixed relative name; stays refused when the base is.
    CleanupPlace child(const QString& relative) const;
};

namespace CleanupPlaces {

CleanupPlace home();
CleanupPlace dataHome();
CleanupPlace configHome();
CleanupPlace cacheHome();
CleanupPlace appSupportDir(); // <data>/Spendlark
CleanupPlace configDir();     // <config>/Spendlark
CleanupPlace cacheDir();      // AppPaths::cacheDir(), where the runtime folder's fallback lies too

// A base given by a caller (tests, root phase): absolute and normalised, else refused.
CleanupPlace checked(const QString& path, const QString& what);

} // namespace CleanupPlaces
