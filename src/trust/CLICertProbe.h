#pragma once

#include "InterceptionRules.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One host's interception probe, as the foreign proxy detector uses it. Blocks for seconds;
// called off the main thread.
class CertProbing
{
public:
    virtual ~CertProbing() = default;
    virtual ProbeOutcome probe(const QString& host) = 0;
};

// Runs the probe program sl-probe with the host as its only argument, takes the PEM chain it
// prints (leaf first), verifies it with OpenSSL (no host name, no network) against the system
// bundle plus the CAs the user's NSS database trusts for TLS, and classifies the anchor: our
// CA, one trusted locally (an administrator-added system root or an NSS user CA), or an ordinary
// shipped root.
class CLICertProbe final : public CertProbing
{
public:
    // Where local trust is read from, afresh at every probe.
    struct TrustLayout {
        QString systemBundle;     // /etc/ssl/certs/ca-certificates.crt
        QString shippedRootsDir;  // /usr/share/ca-certificates/mozilla: the distribution's own roots
        QString nssDatabase;      // ~/.pki/nssdb
        QString certutil = QStringLiteral("/usr/bin/certutil");
        double certutilTimeout = 10;
        static TrustLayout live();
    };
    // The proxy the probe of a host goes through ("http://host:port"), or none for direct.
    using ProxyForHost = std::function<std::optional<QString>(const QString& host)>;

    CLICertProbe(QString helperPath, double timeout, std::optional<QString> ourCAPath, TrustLayout layout = TrustLayout::live(),
                 ProxyForHost proxyForHost = {});

    ProbeOutcome probe(const QString& host) override;

    // After the deadline the program gets SIGTERM, then SIGKILL this much later.
    double killGrace = 1.0;

    const QString& helperPath() const { return m_helperPath; }
    static QString bundledHelperPath(); // <libexec>/sl-probe

    static QList<QByteArray> parsePEMChain(const QString& text);
    static std::optional<QString> issuerCommonName(const QByteArray& der); // outside text made safe
    static std::optional<QByteArray> firstCertDER(const QString& pemFile);

    // The chain as printed, or none (no program, time-out, not UTF-8, no certificate).
    std::optional<QList<QByteArray>> capturedChain(const QString& host);
    // The last certificate of the verified path, or none when the chain does not verify.
    static std::optional<QByteArray> evaluatedAnchor(const QList<QByteArray>& chain, const QList<QByteArray>& roots);
    // Local trust: system-bundle certificates not shipped by the distribution, and the NSS
    // user database's TLS-trusted CAs.
    QList<QByteArray> adminSet() const;
    QList<QByteArray> userSet() const;

private:
    ProbeOutcome outcome(const std::optional<QList<QByteArray>>& chain, const std::optional<QByteArray>& anchor, const QString& host,
                         const QList<QByteArray>& admin, const QList<QByteArray>& user) const;

    QString m_helperPath;
    double m_timeout;
    std::optional<QString> m_ourCAPath;
    TrustLayout m_layout;
    ProxyForHost m_proxyForHost;
};
