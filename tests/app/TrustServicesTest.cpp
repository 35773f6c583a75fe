// The monitor's side of the live certificate services, as the composition root wires them.
#include "AppRoot.h"
#include "CertificateError.h"
#include "MonitorAuthority.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
constexpr const char* kChild = "SL_TRUST_SERVICES_CHILD";
}

// The monitor's start shows why the key could not be read; the certificate service's error
// reaches it as it is, never rewrapped into a bare status number.
TEST(TrustServices, TheMonitorGetsTheKeyErrorOfTheCertificateServiceAsItIs)
{
    if (qEnvironmentVariableIsSet(kChild)) {
        AppRoot root;
        try {
            MonitorAuthority::shared().loadPrivateKeyPEM();
            ADD_FAILURE() << "a key without a keyring";
        } catch (const CertificateError& e) {
            EXPECT_EQ(e.kind(), CertificateError::Case::loginKeychainUnavailable);
            EXPECT_EQ(QString::fromUtf8(e.what()), e.description());
            std::printf("error: %s\n", e.what());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "rewrapped: " << e.what();
        }
        return;
    }
    // A child without any session bus, so without a keyring service.
    QTemporaryDir home;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChild), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.path() + QStringLiteral("/no-bus"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TrustServices.TheMonitorGetsTheKeyErrorOfTheCertificateServiceAsItIs")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << out.constData() << child.readAllStandardError().constData();
    EXPECT_TRUE(out.contains("error: Could not open the login keyring")) << out.constData();
}
