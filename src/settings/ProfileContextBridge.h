#pragma once

#include "Profile.h"

#include <QString>

#include <optional>
#include <stdexcept>

class ProfileContextError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Hands the active profile's business-context pairs to the monitor through one small JSON
// file, which the monitor reads when it starts.
class ProfileContextBridge
{
public:
    static ProfileContextBridge& shared();
    explicit ProfileContextBridge(QString appDataDir);
    virtual ~ProfileContextBridge() = default;

    // <application support>/profile-context.json
    QString overridePath() const;

    // Replaces the file atomically with the profile's pairs (or {}); returns the path.
    // Throws ProfileContextError; the previous file then stays as it was.
    virtual QString write(const std::optional<Profile>& profile);

private:
    const QString m_appData;
};
