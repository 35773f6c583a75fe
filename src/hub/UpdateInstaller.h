#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

// Hands a verified package to the system's installer.
class UpdateInstaller
{
public:
    virtual ~UpdateInstaller() = default;
    // Empty on success, else why it failed (the user declined included). `signature` is the
    // package's Ed25519 signature from the feed, which the installer checks again.
    virtual QCoro::Task<std::optional<QString>> install(QString packagePath, QByteArray signature) = 0;
};

// `pkexec <libexec>/spendlark-update-admin install SIGNATURE` under the polkit action
// com.spendlark.Proxy.update, the package on its standard input: the helper copies it where
// only root can reach, checks it there (signature, package name, a newer version) and only
// then installs that copy with dpkg.
class PkexecUpdateInstaller final : public UpdateInstaller
{
public:
    explicit PkexecUpdateInstaller(QString helper, QString pkexec = QStringLiteral("/usr/bin/pkexec"));
    QCoro::Task<std::optional<QString>> install(QString packagePath, QByteArray signature) override;

private:
    QString m_helper;
    QString m_pkexec;
};
