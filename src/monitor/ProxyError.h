#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

// Why a monitor start was refused.
class ProxyError : public std::exception
{
public:
    enum class Case { portHeldByForeignProcess, portHeldByUnkillableMonitor, noCertificate, monitorBinaryNotFound };

    // reason: why the holder is left running, a sentence added to the description.
    static ProxyError portHeldByForeignProcess(int port, std::int32_t pid, const QString& path, const QString& reason = {});
    static ProxyError portHeldByUnkillableMonitor(int port, std::int32_t pid, const QString& path);
    static ProxyError noCertificate();
    static ProxyError monitorBinaryNotFound();

    Case kind() const { return m_case; }
    int port() const { return m_port; }
    std::int32_t pid() const { return m_pid; }
    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }

    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const ProxyError& o) const { return m_case == o.m_case && m_port == o.m_port && m_pid == o.m_pid && m_path == o.m_path; }

private:
    ProxyError(Case c, int port, std::int32_t pid, QString path, QString reason = {});
    Case m_case;
    int m_port;
    std::int32_t m_pid;
    QString m_path;
    QString m_reason;
    std::string m_what;
};

// The answer of a rewrite-rule activation whose restarted monitor did not come up.
class GatewayRewriteActivationError : public std::exception
{
public:
    enum class Case { monitorNotReady };

    static GatewayRewriteActivationError monitorNotReady() { return GatewayRewriteActivationError(Case::monitorNotReady); }

    Case kind() const { return m_case; }
    QString errorDescription() const;
    const char* what() const noexcept override;

    bool operator==(const GatewayRewriteActivationError& o) const { return m_case == o.m_case; }
    friend std::size_t qHash(const GatewayRewriteActivationError& e, std::size_t seed = 0) { return std::size_t(e.m_case) ^ seed; }

private:
    explicit GatewayRewriteActivationError(Case c) : m_case(c) {}
    Case m_case;
};
