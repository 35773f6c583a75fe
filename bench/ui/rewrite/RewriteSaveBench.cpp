// One save through the Rules tab's view-model with 200 rules (the set encoded, written
// atomically, then the pending test reading it back) against the floor of the same work: a
// QSaveFile of the same bytes and one parse of them. Medians of interleaved runs.

#include "GatewayRewriteContextBridge.h"
#include "GatewayRewriteRulesModel.h"
#include "InMemoryPreferenceStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRules = 200;
constexpr int kRuns = 300;

GatewayRewriteRule ruleNumber(int i)
{
    GatewayRewriteRule r;
    r.match.host = QStringLiteral("api%1.anthropic.com").arg(i);
    r.match.pathPrefix = QStringLiteral("/v1/");
    r.to.host = QStringLiteral("llm-gateway-%1.corp.example").arg(i);
    r.to.pathPrefix = QStringLiteral("/anthropic/");
    r.headers.set = {{QStringLiteral("Authorization"), QStringLiteral("Bearer ${secret:GATEWAY_TOKEN}")},
                     {QStringLiteral("X-Team"), QStringLiteral("team-%1").arg(i)}};
    r.headers.remove = {QStringLiteral("Cookie")};
    r.onError = i % 2 ? QStringLiteral("fail") : QStringLiteral("passthrough");
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    InMemoryPreferenceStore prefs;
    GatewayRewriteContextBridge bridge(dir.filePath(QStringLiteral("Spendlark")), prefs);
    GatewayRewriteRuleSet set {true, {}};
    for (int i = 0; i < kRules; ++i)
        set.rules << ruleNumber(i);
    bridge.writeUserRules(set);
    bridge.recordActivatedSnapshot(); // the pending test compares against a real snapshot

    GatewayRewriteServices services;
    services.bridge = &bridge;
    services.writer = [&bridge](const GatewayRewriteRuleSet& s) { bridge.writeUserRules(s); };
    services.defaults = &prefs;
    GatewayRewriteRulesModel model(services);
    model.refresh();
    if (model.rules().size() != kRules) {
        std::fprintf(stderr, "setup failed: %lld rules\n", static_cast<long long>(model.rules().size()));
        return 1;
    }

    const QString floorPath = dir.filePath(QStringLiteral("floor.json"));
    std::vector<double> saves;
    std::vector<double> floors;
    QElapsedTimer timer;
    for (int run = 0; run < kRuns + 20; ++run) {
        GatewayRewriteRule edited = model.rules().at(run % kRules);
        edited.to.host = QStringLiteral("gw-%1.corp.example").arg(run);
        timer.start();
        model.save(edited);
        const double save = timer.nsecsElapsed() / 1e6;
        if (model.errorMessage()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(*model.errorMessage()));
            return 1;
        }

        const QByteArray bytes = GatewayRewriteRuleSet {model.enabled(), model.rules()}.encoded();
        timer.start();
        QSaveFile file(floorPath);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
        const auto parsed = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
        const double floor = timer.nsecsElapsed() / 1e6;
        if (parsed.is_discarded())
            return 1;
        if (run >= 20) { // warm-up left out
            saves.push_back(save);
            floors.push_back(floor);
        }
    }
    const double s = median(saves);
    const double f = median(floors);
    std::printf("rewrite save, %d rules (%lld bytes): median %.3f ms\n", kRules,
                static_cast<long long>(GatewayRewriteRuleSet {model.enabled(), model.rules()}.encoded().size()), s);
    std::printf("QSaveFile + parse of the same bytes: median %.3f ms\n", f);
    std::printf("ratio %.2f (goal <= 2.00), save under 16 ms: %s\n", s / f, s < 16 ? "yes" : "no");
    return 0;
}
