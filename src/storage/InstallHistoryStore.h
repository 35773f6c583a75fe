#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QString>

#include <vector>

class PreferenceStore;

enum class InstallSource { pkg, sparkle };

QString installSourceRawValue(InstallSource source);

struct InstallHistoryRecord {
    QString version;
    QDateTime timestamp;
    InstallSource source = InstallSource::pkg;

    // version + "-" + Unix seconds in their shortest round-trip form, e.g. "2.1.0-12.5".
    QString id() const;
    bool operator==(const InstallHistoryRecord& other) const
    {
        return version == other.version && timestamp == other.timestamp && source == other.source;
    }
};

// Every application version that ran for this user, with how it arrived: by package or by an
// in-place update announced through the pending-update marker. Main thread only.
class InstallHistoryStore
{
public:
    static inline const QString kPendingUpdateKey = QStringLiteral("pendingSparkleUpdateVersion");

    InstallHistoryStore(QString filePath, PreferenceStore& defaults, const Clock& clock = Clock::system());

    static InstallHistoryStore& shared();
    // install-history.json in the application-support folder.
    static QString defaultFilePath();

    const QString& filePath() const { return m_filePath; }

    void recordLaunchIfNeeded(const QString& currentVersion);
    // The records in file order; empty when the file is missing or unreadable. A file that
    // cannot be decoded is moved aside to install-history.json.corrupt.
    std::vector<InstallHistoryRecord> records();
    void markPendingSparkleUpdate(const QString& version);

private:
    void write(const std::vector<InstallHistoryRecord>& records);

    const QString m_filePath;
    PreferenceStore& m_defaults;
    const Clock& m_clock;
};
