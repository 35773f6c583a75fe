// The per-user preference store: 1,000 reads and 100 writes, with the store's one QSettings
// against the earlier form that made a QSettings for every call, on files of the same content.
//
//   build/bench/bench_platform [google-benchmark flags]
//
// The files live in a temporary folder and hold what a user with two profiles and some usage
// history has: about thirty small keys, the profile list and two usage histories.

#include "IniPreferenceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir* g_dir = nullptr;

// The earlier store: a fresh QSettings for every call, a sync after every write.
class PerCallIniStore
{
public:
    explicit PerCallIniStore(QString path)
        : m_path(std::move(path))
    {
    }
    QVariant value(const QString& key) const { return QSettings(m_path, QSettings::IniFormat).value(key); }
    void set(const QString& key, const QVariant& value)
    {
        QSettings settings(m_path, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }

private:
    QString m_path;
};

const QStringList& readKeys()
{
    static const QStringList keys = [] {
        QStringList k = {QStringLiteral("profiles_v3"), QStringLiteral("activeProfileId"), QStringLiteral("profileDisplayMode"),
                         QStringLiteral("multiProfileDisplayConfig"), QStringLiteral("hasCompletedSetup"),
                         QStringLiteral("usageHistory_0B1D5C3E-0000-4000-8000-000000000001")};
        for (int i = 0; i < 10; ++i)
            k << QStringLiteral("flag%1").arg(i);
        return k;
    }();
    return keys;
}

// A preferences file as a user with two profiles and some history has it.
QString seededFile(const QString& name)
{
    const QString path = g_dir->filePath(name);
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 0; i < 30; ++i)
        settings.setValue(QStringLiteral("flag%1").arg(i), i % 2 == 0);
    settings.setValue(QStringLiteral("activeProfileId"), QStringLiteral("0B1D5C3E-0000-4000-8000-000000000001"));
    settings.setValue(QStringLiteral("profileDisplayMode"), QStringLiteral("single"));
    settings.setValue(QStringLiteral("multiProfileDisplayConfig"), QByteArray(R"({"iconStyle":"concentric","showWeek":true})"));
    settings.setValue(QStringLiteral("hasCompletedSetup"), true);
    QByteArray profiles = "[";
    for (int p = 0; p < 2; ++p)
        profiles += QByteArray(R"({"id":"0B1D5C3E-0000-4000-8000-00000000000)") + QByteArray::number(p + 1)
                    + R"(","name":"Profile","claudeUsage":{"sessionPercentage":42.5,"weeklyPercentage":17.25},"pad":")"
                    + QByteArray(3500, 'x') + "\"},";
    profiles.chop(1);
    profiles += "]";
    settings.setValue(QStringLiteral("profiles_v3"), profiles);
    for (int p = 0; p < 2; ++p) {
        QByteArray history = R"({"snapshots":[)";
        for (int s = 0; s < 600; ++s)
            history += R"({"id":"11111111-1111-1111-1111-111111111111","timestamp":760000000,"resetType":"sessionReset","sessionPercentage":12.5,"sessionTokensUsed":1234,"triggeringResetTime":760000000},)";
        history.chop(1);
        history += "]}";
        settings.setValue(QStringLiteral("usageHistory_0B1D5C3E-0000-4000-8000-00000000000%1").arg(p + 1), history);
    }
    settings.sync();
    return path;
}

template <typename Store>
void reads(benchmark::State& state, Store& store)
{
    const QStringList& keys = readKeys();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(store.value(keys[i % keys.size()]));
    }
}

template <typename Store>
void writes(benchmark::State& state, Store& store)
{
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            store.set(QStringLiteral("lastRecordTime%1").arg(i % 4), ++n);
    }
}

void OneQSettings_1000Reads(benchmark::State& state)
{
    IniPreferenceStore store(seededFile(QStringLiteral("one-reads.conf")));
    reads(state, store);
}

void PerCallQSettings_1000Reads(benchmark::State& state)
{
    PerCallIniStore store(seededFile(QStringLiteral("per-call-reads.conf")));
    reads(state, store);
}

void OneQSettings_100Writes(benchmark::State& state)
{
    IniPreferenceStore store(seededFile(QStringLiteral("one-writes.conf")));
    writes(state, store);
}

void PerCallQSettings_100Writes(benchmark::State& state)
{
    PerCallIniStore store(seededFile(QStringLiteral("per-call-writes.conf")));
    writes(state, store);
}

} // namespace

BENCHMARK(OneQSettings_1000Reads)->Unit(benchmark::kMillisecond);
BENCHMARK(PerCallQSettings_1000Reads)->Unit(benchmark::kMillisecond);
BENCHMARK(OneQSettings_100Writes)->Unit(benchmark::kMillisecond);
BENCHMARK(PerCallQSettings_100Writes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
