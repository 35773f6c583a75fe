#pragma once

#include "ProcessRunner.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One NSS certificate database (the user's ~/.pki/nssdb or a Firefox profile), reached through
// the certutil tool, each run with a time limit. Runs that cannot start or time out throw
// ProcessRunError; everything else is an answer.
class NSSDatabase
{
public:
    struct Entry {
        QString nickname;
        QString trust; // "SSL,S/MIME,JAR/XPI" flags, e.g. "C,,"
        bool operator==(const Entry&) const = default;
    };
    enum class DeleteResult { deleted, notFound, failed };

    // directory: the database folder (opened as "sql:<directory>").
    NSSDatabase(QString certutil, QString directory, double timeout);

    const QString& directory() const { return m_directory; }
    QString spec() const { return QStringLiteral("sql:") + m_directory; }
    bool exists() const; // cert9.db is there

    // Makes the folder (0700) and an empty database without a password when there is none.
    // False when that failed.
    bool ensureExists();

    // Every certificate with its trust flags; none when the database cannot be listed.
    std::optional<QList<Entry>> list();
    // The DER of each certificate under the nickname (empty when there is none).
    QList<QByteArray> certificatesNamed(const QString& nickname);
    // Adds the PEM/DER file under the nickname with the trust flags; the run's result.
    ProcessRunResult add(const QString& nickname, const QString& trust, const QString& file, double timeout);
    // Deletes one certificate with the nickname; stderr of a failure in *error.
    DeleteResult deleteOne(const QString& nickname, QString* error = nullptr);
    // Whether the certificate under the nickname verifies as a certificate authority for TLS.
    bool verifiesAsSSLCA(const QString& nickname);

    // "SSL" trust field of a trust text carries C (trusted CA).
    static bool trustsForSSL(const QString& trust);
    // certutil -L's table.
    static QList<Entry> parseList(const QString& output);

private:
    ProcessRunResult run(const QStringList& arguments, double timeout) const;

    QString m_certutil;
    QString m_directory;
    double m_timeout;
};

// The NSS databases of the user's Firefox profiles listed in <firefoxDir>/profiles.ini that
// exist (cert9.db present), in the file's order.
QStringList firefoxProfileDatabases(const QString& firefoxDir);
