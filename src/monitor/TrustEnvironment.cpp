#include "TrustEnvironment.h"

#include "AppPaths.h"
#include "MonitorLog.h"
#include "ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {

bool nonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

// One line of `systemctl show-environment`: NAME=value, the value possibly in $'...' form.
std::optional<QPair<QString, QString>> parseAssignment(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return std::nullopt;
    const QString name = line.left(eq);
    QString value = line.mid(eq + 1);
    if (value.startsWith(QLatin1String("$'")) && value.endsWith(QLatin1Char('\'')) && value.size() >= 3) {
        const QString body = value.mid(2, value.size() - 3);
        QString out;
        for (qsizetype i = 0; i < body.size(); ++i) {
            const QChar c = body.at(i);
            if (c != QLatin1Char('\\') || i + 1 == body.size()) {
                out += c;
                continue;
            }
            const QChar e = body.at(++i);
            if (e == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (e == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else
                out += e;
        }
        value = out;
    } else if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
        value = value.mid(1, value.size() - 2);
    }
    return qMakePair(name, value);
}

// Double-quoted for environment.d, with the characters its parser treats specially escaped.
QString quoted(const QString& value)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

} // namespace

const QStringList& TrustEnvironment::names()
{
    static const QStringList n {QStringLiteral("NODE_EXTRA_CA_CERTS"), QStringLiteral("REQUESTS_CA_BUNDLE"),
                                QStringLiteral("SSL_CERT_FILE"), QStringLiteral("CURL_CA_BUNDLE")};
    return n;
}

TrustEnvironment::TrustEnvironment(QString systemctl, QString environmentFile, double toolTimeout)
    : m_systemctl(std::move(systemctl))
    , m_environmentFile(std::move(environmentFile))
    , m_timeout(toolTimeout)
{
}

TrustEnvironment TrustEnvironment::live()
{
    return TrustEnvironment(AppPaths::systemctlPath(),
                            AppPaths::configHome() + QStringLiteral("/environment.d/60-spendlark.conf"));
}

std::optional<QString> TrustEnvironment::run(const QStringList& arguments) const
{
    const ProcessRunResult r = ProcessRunner::runWithTimeout(m_systemctl, QStringList {QStringLiteral("--user")} + arguments, m_timeout);
    if (r.exitCode != 0)
        return std::nullopt;
    return QString::fromUtf8(r.stdout);
}

void TrustEnvironment::apply(const QString& caCertPath, const QString& bundlePath)
{
    const QStringList values {caCertPath, bundlePath, bundlePath, bundlePath};
    if (nonEmptyFile(caCertPath) && nonEmptyFile(bundlePath)) {
        QString file;
        for (int i = 0; i < names().size(); ++i) {
            try {
                run({QStringLiteral("set-environment"), names().at(i) + QLatin1Char('=') + values.at(i)});
            } catch (const ProcessRunError& e) {
                MonitorLog::logError(QStringLiteral("ProxyManager: Failed to set ") + names().at(i), e);
            }
            file += names().at(i) + QLatin1Char('=') + quoted(values.at(i)) + QLatin1Char('\n');
        }
        QDir().mkpath(QFileInfo(m_environmentFile).absolutePath());
        QSaveFile out(m_environmentFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.toUtf8()) < 0 || !out.commit())
            MonitorLog::logError(QStringLiteral("ProxyManager: Failed to write ") + m_environmentFile, out.errorString());
        MonitorLog::log(QStringLiteral("ProxyManager: Proxy environment set (systemctl)"));
        return;
    }

    // Take back only what still names our files: a value the user set survives.
    const Variables current = active();
    for (int i = 0; i < names().size(); ++i) {
        const auto& value = current.at(i).second;
        if (!value || (*value != caCertPath && *value != bundlePath))
            continue;
        try {
            run({QStringLiteral("unset-environment"), names().at(i)});
        } catch (const ProcessRunError& e) {
            MonitorLog::logError(QStringLiteral("ProxyManager: Failed to unset ") + names().at(i), e);
        }
    }
    QFile::remove(m_environmentFile);
    MonitorLog::logWarning(QStringLiteral("ProxyManager: CA certificate or bundle missing or empty; proxy environment cleared"));
}

TrustEnvironment::Variables TrustEnvironment::active() const
{
    QHash<QString, QString> environment;
    try {
        if (const auto out = run({QStringLiteral("show-environment")})) {
            for (const QString& line : out->split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (const auto a = parseAssignment(line))
                    environment.insert(a->first, a->second);
        }
    } catch (const ProcessRunError&) {
    }
    Variables result;
    for (const QString& name : names()) {
        const auto it = environment.constFind(name);
        result.append({name, it == environment.cend() ? std::nullopt : std::optional<QString>(it->trimmed())});
    }
    return result;
}

void TrustEnvironment::clear()
{
    for (const QString& name : names()) {
        try {
            run({QStringLiteral("unset-environment"), name});
        } catch (const ProcessRunError& e) {
            MonitorLog::logError(QStringLiteral("CertificateService: Failed to unset ") + name, e);
        }
    }
    QFile::remove(m_environmentFile);
}
