#include "NSSDatabase.h"

#include "AppPaths.h"
#include "RegularFile.h"
#include "X509Support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

NSSDatabase::NSSDatabase(QString certutil, QString directory, double timeout)
    : m_certutil(std::move(certutil))
    , m_directory(std::move(directory))
    , m_timeout(timeout)
{
}

// A regular file only: certutil would wait on a FIFO left in its place.
bool NSSDatabase::exists() const { return RegularFile::isRegular(m_directory + QStringLiteral("/cert9.db")); }

ProcessRunResult NSSDatabase::run(const QStringList& arguments, double timeout) const
{
    return ProcessRunner::runWithTimeout(m_certutil, arguments, timeout, QByteArray());
}

bool NSSDatabase::ensureExists()
{
    if (exists())
        return true;
    if (!AppPaths::ensurePrivateDir(m_directory))
        return false;
    const auto r = run({QStringLiteral("-N"), QStringLiteral("-d"), spec(), QStringLiteral("--empty-password")}, m_timeout);
    return r.exitCode == 0 && exists();
}

QList<NSSDatabase::Entry> NSSDatabase::parseList(const QString& output)
{
    QList<Entry> out;
    static const QRegularExpression trailingTrust(QStringLiteral("^(.*\\S)\\s+([CcTtPpuw]*,[CcTtPpuw]*,[CcTtPpuw]*)\\s*$"));
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const auto m = trailingTrust.match(line);
        if (!m.hasMatch() || m.captured(1).trimmed() == QLatin1String("Certificate Nickname"))
            continue;
        out.append({m.captured(1).trimmed(), m.captured(2)});
    }
    return out;
}

bool NSSDatabase::trustsForSSL(const QString& trust) { return trust.section(QLatin1Char(','), 0, 0).contains(QLatin1Char('C')); }

std::optional<QList<NSSDatabase::Entry>> NSSDatabase::list()
{
    const auto r = run({QStringLiteral("-L"), QStringLiteral("-d"), spec()}, m_timeout);
    if (r.exitCode != 0)
        return std::nullopt;
    return parseList(QString::fromUtf8(r.stdout));
}

QList<QByteArray> NSSDatabase::certificatesNamed(const QString& nickname)
{
    const auto r = run({QStringLiteral("-L"), QStringLiteral("-d"), spec(), QStringLiteral("-n"), nickname, QStringLiteral("-a")}, m_timeout);
    if (r.exitCode != 0)
        return {};
    return X509Support::parsePEMChain(QString::fromUtf8(r.stdout));
}

ProcessRunResult NSSDatabase::add(const QString& nickname, const QString& trust, const QString& file, double timeout)
{
    return run({QStringLiteral("-A"), QStringLiteral("-d"), spec(), QStringLiteral("-n"), nickname, QStringLiteral("-t"), trust,
                QStringLiteral("-i"), file},
               timeout);
}

NSSDatabase::DeleteResult NSSDatabase::deleteOne(const QString& nickname, QString* error)
{
    const auto r = run({QStringLiteral("-D"), QStringLiteral("-d"), spec(), QStringLiteral("-n"), nickname}, m_timeout);
    if (r.exitCode == 0)
        return DeleteResult::deleted;
    const QString text = QString::fromUtf8(r.stderr).trimmed();
    if (text.contains(QLatin1String("could not find"), Qt::CaseInsensitive))
        return DeleteResult::notFound;
    if (error)
        *error = text;
    return DeleteResult::failed;
}

bool NSSDatabase::verifiesAsSSLCA(const QString& nickname)
{
    const auto r = run({QStringLiteral("-V"), QStringLiteral("-u"), QStringLiteral("L"), QStringLiteral("-d"), spec(),
                        QStringLiteral("-n"), nickname},
                       m_timeout);
    return r.exitCode == 0;
}

QStringList firefoxProfileDatabases(const QString& firefoxDir)
{
    QFile ini(firefoxDir + QStringLiteral("/profiles.ini"));
    if (!ini.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    // One [Profile…] section at a time: its Path and whether that path is relative.
    QString path;
    bool relative = true;
    bool inProfile = false;
    const auto flush = [&] {
        if (inProfile && !path.isEmpty()) {
            const QString dir = relative ? firefoxDir + QLatin1Char('/') + path : path;
            if (QFileInfo::exists(dir + QStringLiteral("/cert9.db")) && !out.contains(dir))
                out << dir;
        }
        path.clear();
        relative = true;
    };
    for (const QByteArray& raw : ini.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            flush();
            inProfile = line.startsWith(QLatin1String("[Profile"));
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Path"))
            path = value;
        else if (key == QLatin1String("IsRelative"))
            relative = value != QLatin1String("0");
    }
    flush();
    return out;
}
