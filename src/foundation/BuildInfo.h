#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

// Which build is running, and which is installed on disk now. The running values come
// from the build-information dictionary compiled in; installedInfo() reads
// share/spendlark/build-info.json afresh, so after an in-place update the two differ.
class BuildInfo
{
public:
    static QString version();     // "CFBundleShortVersionString"
    static QString buildNumber(); // "CFBundleVersion"
    static QString arch();        // "x86_64" or "arm64"
    static QString buildDate();   // "SLBuildDate", e.g. "2025-01-15T10:00:00Z"
    static QString gitSHA();      // "SLGitSHA"
    static QString shortGitSHA(); // first 7 characters of a longer gitSHA

    // (version, build) of the installed build; none when the file cannot be read as a
    // dictionary or either value is missing or not text.
    static std::optional<std::pair<QString, QString>> installedInfo();
    static std::optional<std::pair<QString, QString>> installedInfo(const QString& path);
    static QString installedInfoPath();

    // The rules that turn a dictionary into the running values: version and build number
    // take any text, empty included; build date and revision must be non-empty text not
    // starting with "$(" (an unexpanded build setting). "unknown" otherwise.
    struct Values {
        QString version;
        QString buildNumber;
        QString buildDate;
        QString gitSHA;
    };
    static Values valuesFrom(const QByteArray& dictionaryJson);
    static QString shortSHA(const QString& sha);
};
