// Which transparent-proxy configuration to work with, and the disabler that takes our redundant
// ones out of contention once an adopted profile-delivered one runs.
#include "ExtensionControlFakes.h"
#include "RedundantProxyConfigurationDisabler.h"

#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace {

using Prov = ProxyConfigurationCandidate::Provenance;
using Decision = ProxyConfigurationDecision;

ProxyConfigurationCandidate cand(Prov provenance, bool enabled, bool connected = false, bool unmanaged = false)
{
    return {enabled, connected, provenance, unmanaged};
}

const QString kID = NetworkExtensionManager::extensionBundleID;

// A connected profile-delivered configuration with four app-created ones: enabled with our
// description, disabled with it, disabled with the unmanaged one, enabled with the unmanaged one.
QList<ProxyConfigurationCandidate> profileWithFourOfOurs()
{
    return {cand(Prov::fromProfile, true, true), cand(Prov::appCreated, true), cand(Prov::appCreated, false),
            cand(Prov::appCreated, false, false, true), cand(Prov::appCreated, true, false, true)};
}

struct SelectionCase {
    const char* name;
    QList<ProxyConfigurationCandidate> candidates;
    Decision decision;
    LogFields fields; // besides provider_bundle_id and matched
};

TEST(ProxyConfigurationSelection, DecisionsAndLogFields)
{
    auto withUnknown = profileWithFourOfOurs();
    withUnknown << cand(Prov::unknown, false);
    const std::vector<SelectionCase> cases = {
        {"empty", {}, Decision::own(std::nullopt, false), {{"decision", "create-own"}}},
        {"one disabled of ours",
         {cand(Prov::appCreated, false)},
         Decision::own(0, false),
         {{"decision", "run-own"}, {"chosen_index", "0"}, {"chosen_provenance", "appCreated"}, {"chosen_enabled", "false"}, {"chosen_connected", "false"}}},
        {"disabled profile before enabled ours",
         {cand(Prov::fromProfile, false), cand(Prov::appCreated, true)},
         Decision::own(1, true),
         {{"decision", "run-own"}, {"chosen_index", "1"}, {"chosen_provenance", "appCreated"}, {"chosen_enabled", "true"},
          {"chosen_connected", "false"}, {"ordering_enforced", "false"}}},
        {"connected beats list order",
         {cand(Prov::fromProfile, true), cand(Prov::fromProfile, true, true)},
         Decision::adoptProfile(1, {}),
         {{"decision", "adopt-profile"}, {"chosen_index", "1"}, {"chosen_provenance", "fromProfile"}, {"chosen_enabled", "true"},
          {"chosen_connected", "true"}}},
        {"profile enabled, not yet connected, beside enabled ours",
         {cand(Prov::fromProfile, true), cand(Prov::appCreated, true)},
         Decision::adoptProfile(0, {}),
         {{"decision", "adopt-profile"}, {"chosen_index", "0"}, {"chosen_provenance", "fromProfile"}, {"chosen_enabled", "true"},
          {"chosen_connected", "false"}, {"contending_count", "1"}, {"ordering_enforced", "false"}}},
        {"connected profile prunes ours except disabled-and-unmanaged",
         profileWithFourOfOurs(),
         Decision::adoptProfile(0, {1, 2, 4}),
         {{"decision", "adopt-profile"}, {"chosen_index", "0"}, {"chosen_provenance", "fromProfile"}, {"chosen_enabled", "true"},
          {"chosen_connected", "true"}, {"prune_indices", "1,2,4"}, {"prune_count", "3"}, {"contending_count", "2"}, {"ordering_enforced", "false"}}},
        {"one unknown provenance degrades and prunes nothing",
         withUnknown,
         Decision::degraded(0),
         {{"decision", "degraded"}, {"chosen_index", "0"}, {"chosen_provenance", "fromProfile"}, {"chosen_enabled", "true"}, {"chosen_connected", "true"}}},
        {"only unknown, none enabled",
         {cand(Prov::unknown, false), cand(Prov::unknown, false)},
         Decision::degraded(0),
         {{"decision", "degraded"}, {"chosen_index", "0"}, {"chosen_provenance", "unknown"}, {"chosen_enabled", "false"}, {"chosen_connected", "false"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProxyConfigurationSelector::select(c.candidates), c.decision);
        const ProviderSelectionOutcome outcome = NetworkExtensionManager::selectProvider(c.candidates, kID);
        LogFields expected = c.fields;
        expected.insert(QStringLiteral("provider_bundle_id"), kID);
        expected.insert(QStringLiteral("matched"), QString::number(c.candidates.size()));
        EXPECT_EQ(outcome.logFields, expected);
        EXPECT_EQ(outcome.chosenIndex, c.decision.index);
        EXPECT_EQ(outcome.pruneIndices, c.decision.prune);
    }
}

TEST(ProxyConfigurationSelection, MatchingReadsOnlyOurIdentifierAndTheExactUnmanagedName)
{
    ManagerHarness h;
    auto& manager = h.make();
    const auto config = [](std::optional<QString> id, std::optional<QString> description) {
        auto c = std::make_shared<ProxyConfiguration>();
        c->providerBundleIdentifier = std::move(id);
        c->localizedDescription = std::move(description);
        c->payloadInfoIsPresent = false;
        return c;
    };
    const QList<ProxyConfigurationRef> all = {
        config(kID, QStringLiteral("Unmanaged Spendlark AI Monitor")),
        config(kID, QStringLiteral("unmanaged spendlark ai monitor")),
        config(kID, QStringLiteral("Unmanaged Spendlark AI Monitor ")),
        config(std::nullopt, QStringLiteral("Unmanaged Spendlark AI Monitor")),
        config(kID.toUpper(), std::nullopt),
        config(kID, std::nullopt),
    };
    const auto matched = manager.matchingCandidates(all, kID);
    ASSERT_EQ(matched.size(), 4);
    EXPECT_TRUE(matched[0].candidate.wearsUnmanagedName);
    EXPECT_FALSE(matched[1].candidate.wearsUnmanagedName);
    EXPECT_FALSE(matched[2].candidate.wearsUnmanagedName);
    EXPECT_FALSE(matched[3].candidate.wearsUnmanagedName);
    EXPECT_EQ(matched[3].configuration, all[5]);
}

// The configurations as a fake store: disabling one turns it disabled and unmanaged; a disable
// can be held until the gate fires, and one can fail.
class FakeStore final : public ProxyConfigurationPreferencesStore
{
public:
    QList<ProxyConfigurationCandidate> candidates;
    QList<int> disabled;
    int failDisableAt = -1;
    bool failLoad = false;
    QTimer* gate = nullptr; // when set, each disable waits for its timeout

    QCoro::Task<QList<WritableProxyConfiguration>> loadWritableConfigurations() override
    {
        if (failLoad)
            throw ProxyConfigurationError("The preferences could not be read");
        QList<WritableProxyConfiguration> out;
        for (int i = 0; i < candidates.size(); ++i) {
            WritableProxyConfiguration w;
            w.candidate = candidates[i];
            w.disable = [this, i]() -> QCoro::Task<void> {
                if (gate)
                    co_await qCoro(gate, &QTimer::timeout);
                if (i == failDisableAt)
                    throw ProxyConfigurationError("The configuration could not be saved");
                candidates[i].isEnabled = false;
                candidates[i].wearsUnmanagedName = true;
                disabled << i;
            };
            w.remove = []() -> QCoro::Task<void> { co_return; };
            out << w;
        }
        co_return out;
    }
};

const QString kPass = QStringLiteral("NetworkExtensionManager: loadProviderManager");

TEST(RedundantProxyConfigurationDisabler, DisablesThePruneListThenLogsTheStateAfter)
{
    ExtensionLog log;
    auto store = std::make_shared<FakeStore>();
    store->candidates = profileWithFourOfOurs();
    RedundantProxyConfigurationDisabler disabler;
    ASSERT_TRUE(awaitTask(disabler.takeRedundantOutOfContention(store, kID, kPass)).ok());

    EXPECT_EQ(store->disabled, (QList<int> {1, 2, 4}));
    EXPECT_TRUE(log.contains(kPass + QStringLiteral(": took redundant app-created configuration at index 2 out of contention (disabled and renamed)")));
    EXPECT_TRUE(log.contains(
        kPass + QStringLiteral(": redundant app-created configuration(s) disabled at [1,2,4] now that the adopted profile-delivered configuration is running")));
    const auto after = log.line(kPass + QStringLiteral(": proxy configuration state after taking ours out of contention"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->fields.value(QStringLiteral("decision")), QStringLiteral("adopt-profile"));
    EXPECT_FALSE(after->fields.contains(QStringLiteral("prune_indices")));
    EXPECT_FALSE(disabler.isRunning());
}

TEST(RedundantProxyConfigurationDisabler, WritesNothingWithItsReason)
{
    const struct {
        QList<ProxyConfigurationCandidate> candidates;
        QString reason;
    } cases[] = {
        {{cand(Prov::fromProfile, true), cand(Prov::appCreated, true)}, QStringLiteral("adopted configuration at index 0 is enabled but not yet connected")},
        {{cand(Prov::fromProfile, true, true), cand(Prov::appCreated, false, false, true)},
         QStringLiteral("adopted configuration at index 0 is connected and nothing of ours is still enabled — already converged")},
        {{cand(Prov::appCreated, true)}, QStringLiteral("no enabled profile-delivered configuration present (it may have been removed or disabled)")},
        {{cand(Prov::unknown, true), cand(Prov::appCreated, true)}, QStringLiteral("provenance became unreadable on re-check")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        ExtensionLog log;
        auto store = std::make_shared<FakeStore>();
        store->candidates = c.candidates;
        RedundantProxyConfigurationDisabler disabler;
        awaitTask(disabler.takeRedundantOutOfContention(store, kID, kPass));
        EXPECT_TRUE(store->disabled.isEmpty());
        EXPECT_EQ(log.messages(), QStringList {kPass + QStringLiteral(": writing nothing — ") + c.reason});
    }
    EXPECT_EQ(RedundantProxyConfigurationDisabler::skipReason(Decision::adoptProfile(3, {}), {cand(Prov::fromProfile, true)}),
              QStringLiteral("adopted configuration at index 3 is no longer present"));
}

TEST(RedundantProxyConfigurationDisabler, ASecondPassWhileOneIsSuspendedSkips)
{
    ExtensionLog log;
    auto store = std::make_shared<FakeStore>();
    store->candidates = profileWithFourOfOurs();
    QTimer gate;
    gate.setSingleShot(true);
    store->gate = &gate;
    RedundantProxyConfigurationDisabler disabler;

    bool firstDone = false;
    QCoro::connect(disabler.takeRedundantOutOfContention(store, kID, kPass), &gate, [&] { firstDone = true; });
    QCoreApplication::processEvents();
    ASSERT_TRUE(disabler.isRunning());
    awaitTask(disabler.takeRedundantOutOfContention(store, kID, kPass));
    EXPECT_EQ(log.count(kPass + QStringLiteral(": a pass is already in flight — skipping")), 1);

    store->gate = nullptr; // the held disable goes on, the rest run at once
    gate.start(0);
    ASSERT_TRUE(waitUntil([&] { return firstDone; }));
    EXPECT_EQ(store->disabled, (QList<int> {1, 2, 4}));
    EXPECT_FALSE(disabler.isRunning());
}

TEST(RedundantProxyConfigurationDisabler, AFailedDisableEndsThePassAndLeavesItIdle)
{
    ExtensionLog log;
    auto store = std::make_shared<FakeStore>();
    store->candidates = profileWithFourOfOurs();
    store->failDisableAt = 2; // the second of the prune list 1, 2, 4
    RedundantProxyConfigurationDisabler disabler;
    awaitTask(disabler.takeRedundantOutOfContention(store, kID, kPass));

    EXPECT_EQ(store->disabled, QList<int> {1});
    EXPECT_TRUE(store->candidates[1].wearsUnmanagedName);
    EXPECT_TRUE(store->candidates[4].isEnabled); // untouched
    const auto failure = log.line(kPass + QStringLiteral(": failed to disable redundant app-created configuration"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, LogTapLine::Kind::Error);
    EXPECT_EQ(failure->error, QStringLiteral("The configuration could not be saved"));
    for (const QString& m : log.messages())
        EXPECT_FALSE(m.contains(QLatin1String("disabled at ["))) << m.toStdString();
    EXPECT_FALSE(disabler.isRunning());

    // A failed read ends a pass the same way.
    store->failLoad = true;
    log.clear();
    awaitTask(disabler.takeRedundantOutOfContention(store, kID, kPass));
    EXPECT_TRUE(log.line(kPass + QStringLiteral(": failed to disable redundant app-created configuration")));
    EXPECT_FALSE(disabler.isRunning());
}

} // namespace
