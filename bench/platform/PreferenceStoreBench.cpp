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
void reads(Store& store, benchmark::State& state)
{
    const QStringList& keys = readKeys();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(store.value(keys[i % keys.size()]));
    }
}

template <typename Store>
void writes(Store& store, benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            store.set(QStringLiteral("lastRecordTime%1").arg(i % 4), ++n);
    }
}

// Each run on a file of its own, so no QSettings of another run shares its parsed copy.
template <typename Store, void (*Body)(Store&, benchmark::State&)>
void onItsOwnFile(benchmark::State& state)
{
    static int files = 0;
    Store store(seededFile(QStringLiteral("prefs-%1.conf").arg(++files)));
    Body(store, state);
}

} // namespace

BENCHMARK(onItsOwnFile<IniPreferenceStore, reads<IniPreferenceStore>>)->Name("OneQSettings_1000Reads")->Unit(benchmark::kMillisecond);
BENCHMARK(onItsOwnFile<PerCallIniStore, reads<PerCallIniStore>>)->Name("PerCallQSettings_1000Reads")->Unit(benchmark::kMillisecond);
BENCHMARK(onItsOwnFile<IniPreferenceStore, writes<IniPreferenceStore>>)->Name("OneQSettings_100Writes")->Unit(benchmark::kMillisecond);
BENCHMARK(onItsOwnFile<PerCallIniStore, writes<PerCallIniStore>>)->Name("PerCallQSettings_100Writes")->Unit(benchmark::kMillisecond);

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
