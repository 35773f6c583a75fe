#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The variables that make command-line clients the user starts later trust the local
// authority: set in the user's systemd manager ("systemctl --user set-environment") for
// this session, and in an environment.d file so later logins keep them.
class TrustEnvironment
{
public:
    using Variables = QList<QPair<QString, std::optional<QString>>>;

    // NODE_EXTRA_CA_CERTS, REQUESTS_CA_BUNDLE, SSL_CERT_FILE, CURL_CA_BUNDLE (Debian's curl
    // reads only the last).
    static const QStringList& names();

    // systemctl: the tool's path. environmentFile: <config>/environment.d/60-spendlark.conf.
    TrustEnvironment(QString systemctl, QString environmentFile, double toolTimeout = 10);
    static TrustEnvironment live();

    // Sets the variables to the CA file and the bundle, but only when both files exist
    // and are not empty. Otherwise takes back what an earlier call set: each variable that
    // still names one of these two paths is unset (a value the user set stays), and the
    // environment.d file is removed. Never fails towards the caller.
    void apply(const QString& caCertPath, const QString& bundlePath);

    // The variables as the user's manager has them now (none when unset or unreadable).
    Variables active() const;

    // Unsets every variable in the user's manager, whatever its value, and removes the
    // environment.d file. Never fails towards the caller.
    void clear();

    const QString& environmentFile() const { return m_environmentFile; }

private:
    // The tool's output when it exits 0, else none; throws ProcessRunError (launch, time limit).
    std::optional<QString> run(const QStringList& arguments) const;

    QString m_systemctl;
    QString m_environmentFile;
    double m_timeout;
};
