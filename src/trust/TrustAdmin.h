#pragma once

#include "ProcessRunner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Runs the privileged helper spendlark-trust-admin with a verb ("install", or "remove SHA1")
// after the system's administrator authorization. The live runner is pkexec under the polkit
// action com.spendlark.Proxy.trust; tests put their own in its place.
class TrustAdminRunner
{
public:
    virtual ~TrustAdminRunner() = default;
    // The run's result (pkexec: 126 the person dismissed the prompt, 127 not authorised or no
    // authentication agent); throws ProcessRunError when it cannot start or times out.
    virtual ProcessRunResult run(const QStringList& arguments, const std::optional<QByteArray>& input, double timeout) = 0;
};

class PkexecTrustAdmin final : public TrustAdminRunner
{
public:
    // helper: <prefix>/libexec/spendlark/spendlark-trust-admin.
    explicit PkexecTrustAdmin(QString helper, QString pkexec = QStringLiteral("/usr/bin/pkexec"));
    ProcessRunResult run(const QStringList& arguments, const std::optional<QByteArray>& input, double timeout) override;

private:
    QString m_helper;
    QString m_pkexec;
};
