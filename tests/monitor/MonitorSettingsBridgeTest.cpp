#include "MonitorSettingsBridge.h"

#include "monitor/MonitorSandbox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace B = MonitorSettingsBridge;

TEST(MonitorSettingsBridge, ProxyPortFallsBackTo9090OutsideTheRange)
{
    struct Case {
        QVariant stored;
        quint16 port;
    };
    for (const Case& c : {Case {{}, 9090}, Case {0, 9090}, Case {-1, 9090}, Case {70000, 9090}, Case {9100, 9100},
                          Case {QStringLiteral("9100"), 9100}, Case {65535, 65535}}) {
        InMemoryPreferenceStore group;
        if (c.stored.isValid())
            group.set(QStringLiteral("monitorPort"), c.stored);
        EXPECT_EQ(B::proxyPort(&group), c.port) << c.stored.toString().toStdString();
    }
    EXPECT_EQ(B::proxyPort(nullptr), 9090);
}

TEST(MonitorSettingsBridge, ExtractsTheFirstMatchingLineTrimmedOfBlanksAndQuotes)
{
    const QStringList lines {QStringLiteral("ingest:"), QStringLiteral("  monitor_port: 9200"), QStringLiteral("monitor_port: 9300"),
                             QStringLiteral("\tingest_url:  \"https://i.example/v1\" "), QStringLiteral("name: 'single'"),
                             QStringLiteral("log_level: 2 # verbose"), QStringLiteral("empty:   \"\"")};
    EXPECT_EQ(B::extractYAMLValue(QStringLiteral("monitor_port"), lines), QStringLiteral("9200"));
    EXPECT_EQ(B::extractYAMLValue(QStringLiteral("ingest_url"), lines), QStringLiteral("https://i.example/v1"));
    EXPECT_EQ(B::extractYAMLValue(QStringLiteral("name"), lines), QStringLiteral("single"));
    EXPECT_EQ(B::extractYAMLValue(QStringLiteral("log_level"), lines), QStringLiteral("2 # verbose"));
    EXPECT_FALSE(B::extractYAMLValue(QStringLiteral("empty"), lines));
    EXPECT_FALSE(B::extractYAMLValue(QStringLiteral("absent"), lines));
}

TEST(MonitorSettingsBridge, MirrorsTheConfigurationIntoTheAppGroupStore)
{
    struct Case {
        const char* name;
        QByteArray yaml;
        bool portForced;
        QVariantMap expected; // the three keys after the mirror; absent = removed
    };
    const QVariantMap before {{QStringLiteral("ingestURL"), QStringLiteral("https://old")},
                              {QStringLiteral("logLevel"), 5},
                              {QStringLiteral("monitorPort"), 9999}};
    const Case cases[] = {
        {"all three", "ingest_url: 'https://new'\nlog_level: 2\nmonitor_port: 9100\n", false,
         {{QStringLiteral("ingestURL"), QStringLiteral("https://new")}, {QStringLiteral("logLevel"), 2}, {QStringLiteral("monitorPort"), 9100}}},
        {"nothing usable removes all", "log_level: 0\nmonitor_port: 70000\n", false, {}},
        {"a word and a comment are no numbers", "log_level: two\nmonitor_port: 9100 # x\n", false, {}},
        {"a managed port is left alone", "log_level: 3\nmonitor_port: 9100\n", true,
         {{QStringLiteral("logLevel"), 3}, {QStringLiteral("monitorPort"), 9999}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QString path = tmp.path() + QStringLiteral("/context-config.yaml");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(c.yaml);
        f.close();
        InMemoryPreferenceStore group, defaults;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            group.set(it.key(), it.value());
        if (c.portForced)
            defaults.setForced(QString::fromLatin1(B::managedPortPreference), 9999);
        MonitorLogCapture log;

        B::bridgeConfigToDefaults(path, &group, defaults);

        for (const QString& key : before.keys())
            EXPECT_EQ(group.value(key).toString(), c.expected.value(key).toString()) << key.toStdString();
        if (c.portForced) {
            EXPECT_FALSE(log.anyContains(QStringLiteral("monitor_port")));
        }
    }

    // An unreadable file changes nothing.
    InMemoryPreferenceStore group, defaults;
    group.set(QStringLiteral("logLevel"), 5);
    B::bridgeConfigToDefaults(QStringLiteral("/nonexistent/context-config.yaml"), &group, defaults);
    EXPECT_EQ(group.integer(QStringLiteral("logLevel")), 5);
}

TEST(MonitorSettingsBridge, FindsReferencedSecretNamesOnceInOrder)
{
    EXPECT_EQ(B::referencedSecretNames(QStringLiteral("a: ${secret:A}\nb: ${secret:A} ${secret:B}")), (QStringList {"A", "B"}));
    EXPECT_EQ(B::referencedSecretNames(QStringLiteral("${secret:has-hyphen} ${secret:} ${secret:line\nbreak}")), QStringList {});
    EXPECT_EQ(B::referencedSecretNames({QStringLiteral("${secret:B} ${secret:C}"), std::nullopt, QStringLiteral("${secret:A} ${secret:C}")}),
              (QStringList {"B", "C", "A"}));
}
