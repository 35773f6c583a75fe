#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

// Hands a verified package to the system's installer.
class UpdateInstaller
{
public:
    virtual ~UpdateInstaller() = default;
    // Empty on success, else why it failed (the user declined included).
    virtual QCoro::Task<std::optional<QString>> install(QString packagePath) = 0;
};

// `pkexec /usr/bin/dpkg -i <package>` under the polkit action com.spendlark.Proxy.update; the
// package path is one argument, never shell text.
class PkexecDpkgInstaller final : public UpdateInstaller
{
public:
    QCoro::Task<std::optional<QString>> install(QString packagePath) override;
};
