#include "TrustAdmin.h"

PkexecTrustAdmin::PkexecTrustAdmin(QString helper, QString pkexec)
    : m_helper(std::move(helper))
    , m_pkexec(std::move(pkexec))
{
}

ProcessRunResult PkexecTrustAdmin::run(const QStringList& arguments, const std::optional<QByteArray>& input, double timeout)
{
    return ProcessRunner::runWithTimeout(m_pkexec, QStringList {m_helper} + arguments, timeout, input.value_or(QByteArray()));
}
