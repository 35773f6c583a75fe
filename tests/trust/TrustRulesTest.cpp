#include "CertHealth.h"
#include "EffectiveProxy.h"
#include "InterceptionRules.h"
#include "SecretStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr std::int32_t ok = KeychainStatus::success;
constexpr std::int32_t notFound = KeychainStatus::itemNotFound;
constexpr std::int32_t locked = KeychainStatus::interactionNotAllowed;

} // namespace

TEST(CertHealthRules, EvaluateTakesTheFirstRuleThatApplies)
{
    struct Case {
        bool cert;
        std::int32_t key;
        bool trusted;
        bool keychainLocked;
        CertHealth expected;
    };
    for (const Case& c : {
             Case {false, ok, true, false, CertHealth::missing},           // no file, whatever else
             Case {false, locked, false, true, CertHealth::missing},
             Case {true, notFound, true, true, CertHealth::missing},       // not found beats locked
             Case {true, ok, true, true, CertHealth::keyUnreadable},       // locked beats a found key
             Case {true, locked, true, false, CertHealth::keyUnreadable},
             Case {true, -25293, true, false, CertHealth::keyUnreadable},
             Case {true, ok, false, false, CertHealth::untrusted},
             Case {true, ok, true, false, CertHealth::healthy},
         }) {
        SCOPED_TRACE(testing::Message() << c.cert << ' ' << c.key << ' ' << c.trusted << ' ' << c.keychainLocked);
        EXPECT_EQ(CertHealthRules::evaluate(c.cert, c.key, c.trusted, c.keychainLocked), c.expected);
    }
}

TEST(CertHealthRules, IsUserCancellationWantsAMarkerOrMinus128AsAWholeNumber)
{
    struct Case {
        const char* message;
        bool expected;
    };
    for (const Case& c : {
             Case {"The operation was CANCELED BY THE USER.", true},
             Case {"trust failed: User Cancelled the prompt", true},
             Case {"errSecUserCanceled", true},
             Case {"Could not unlock the login keyring: -128 errSecUserCanceled", true},
             Case {"status -128", true},
             Case {"status -1280", false},
             Case {"status 2-128", false},
             Case {"cancel", false},
             Case {"", false},
         }) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(CertHealthRules::isUserCancellation(QString::fromUtf8(c.message)), c.expected);
    }
}

TEST(CertRecoveryRunner, RunsThePlanStepsAndClassifiesHowTheyEnded)
{
    QStringList calls;
    auto actions = [&calls](CertificateService::CAProvisionResult provisionResult, std::function<void()> trust) {
        CertRecoveryActions a;
        a.provision = [&calls, provisionResult] {
            calls << QStringLiteral("provision");
            return provisionResult;
        };
        a.buildBundle = [&calls] { calls << QStringLiteral("bundle"); };
        a.installTrust = [&calls, trust] {
            calls << QStringLiteral("trust");
            if (trust)
                trust();
        };
        a.unlockKeychain = [&calls] { calls << QStringLiteral("unlock"); };
        return a;
    };
    using Kind = CertRecoveryRunner::Result::Kind;
    const auto regenerated = CertificateService::CAProvisionResult::regenerated;
    struct Case {
        CertRecoveryPlan plan;
        CertificateService::CAProvisionResult provision;
        std::function<void()> trust;
        CertRecoveryRunner::Result expected;
        QStringList calls;
    };
    const QList<Case> cases {
        {CertRecoveryPlan::none, regenerated, {}, {Kind::completed, {}}, {}},
        {CertRecoveryPlan::provisionAndTrust, regenerated, {}, {Kind::completed, {}}, {"provision", "bundle", "trust"}},
        {CertRecoveryPlan::provisionAndTrust, CertificateService::CAProvisionResult::deferred, {}, {Kind::deferred, {}}, {"provision"}},
        {CertRecoveryPlan::trustOnly, regenerated, [] { throw std::runtime_error("The operation was canceled by the user."); },
         {Kind::declined, {}}, {"trust"}},
        {CertRecoveryPlan::trustOnly, regenerated, [] { throw CertificateError::certKeyMismatch(); },
         CertRecoveryRunner::Result::failed(CertificateError::certKeyMismatch().description()), {"trust"}},
        {CertRecoveryPlan::unlockKeychain, regenerated, {}, {Kind::completed, {}}, {"unlock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.plan).toStdString());
        calls.clear();
        EXPECT_EQ(CertRecoveryRunner::run(c.plan, actions(c.provision, c.trust)), c.expected);
        EXPECT_EQ(calls, c.calls);
    }
    // A dismissed unlock prompt is a refusal, not a failure.
    auto unlock = actions(regenerated, {});
    unlock.unlockKeychain = [] { throw CertificateError::keychainUnlockFailed(-128); };
    EXPECT_EQ(CertRecoveryRunner::run(CertRecoveryPlan::unlockKeychain, unlock).kind, Kind::declined);
}

TEST(InterceptionRules, ClassifiesAnchorsAndAggregatesCycleVerdicts)
{
    const QByteArray ours("ours"), admin("admin"), user("user"), other("other");
    EXPECT_EQ(ProxyInterceptionClassifier::classifyAnchor(ours, {ours}, {}, ours), AnchorClass::ours); // ours checked first
    EXPECT_EQ(ProxyInterceptionClassifier::classifyAnchor(admin, {admin}, {}, ours), AnchorClass::localTrusted);
    EXPECT_EQ(ProxyInterceptionClassifier::classifyAnchor(user, {}, {user}, ours), AnchorClass::localTrusted);
    EXPECT_EQ(ProxyInterceptionClassifier::classifyAnchor(other, {admin}, {user}, ours), AnchorClass::appleBuiltIn);
    EXPECT_EQ(ProxyInterceptionClassifier::classifyAnchor(QByteArray(), {}, {}, QByteArray()), AnchorClass::appleBuiltIn);

    using K = InterceptionState::Kind;
    EXPECT_EQ(ProxyInterceptionClassifier::decide(ProbeOutcome::noResult()), InterceptionState::of(K::inconclusive));
    EXPECT_EQ(ProxyInterceptionClassifier::decide(ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("Corp"))),
              InterceptionState::foreignProxy(QStringLiteral("Corp")));
    EXPECT_EQ(ProxyInterceptionClassifier::decide(ProbeOutcome::classified(AnchorClass::localTrusted, std::nullopt)),
              InterceptionState::foreignProxy(std::nullopt));
    EXPECT_NE(InterceptionState::foreignProxy(std::nullopt), InterceptionState::foreignProxy(QString()));

    const auto foreignA = InterceptionState::foreignProxy(QStringLiteral("A"));
    const auto we = InterceptionState::of(K::weIntercept), none = InterceptionState::of(K::noInterceptor),
               unsure = InterceptionState::of(K::inconclusive);
    EXPECT_EQ(ForeignProxyDetectorCore::aggregate({none, we, foreignA, InterceptionState::foreignProxy(QStringLiteral("B"))}), foreignA);
    EXPECT_EQ(ForeignProxyDetectorCore::aggregate({none, unsure, we}), we);
    EXPECT_EQ(ForeignProxyDetectorCore::aggregate({unsure, none}), none);
    EXPECT_EQ(ForeignProxyDetectorCore::aggregate({}), unsure);
}

TEST(InterceptionRules, HysteresisNeedsStreaksAndIgnoresInconclusive)
{
    using K = InterceptionState::Kind;
    const auto foreign = InterceptionState::foreignProxy(QStringLiteral("X"));
    const auto clear = InterceptionState::of(K::noInterceptor), unsure = InterceptionState::of(K::inconclusive);
    ForeignProxyHysteresis h(2, 2);
    h.update(foreign);
    EXPECT_FALSE(h.isWarning());
    h.update(unsure); // does not break the streak
    h.update(foreign);
    EXPECT_TRUE(h.isWarning());
    h.update(clear);
    h.update(foreign); // breaks the clearing streak
    h.update(clear);
    EXPECT_TRUE(h.isWarning());
    h.update(InterceptionState::of(K::weIntercept));
    EXPECT_FALSE(h.isWarning());
}

TEST(InterceptionRules, ProbeTriggerPolicyAtItsBoundaries)
{
    const ProbeTriggerPolicy policy; // 90 s absence, 600 s backstop, 10 s spacing
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const auto ago = [&now](double s) { return std::optional<QDateTime>(now.addMSecs(qint64(-s * 1000))); };
    struct Case {
        ProbeTriggerEvent event;
        bool gate;
        std::optional<QDateTime> lastProbe;
        std::optional<QDateTime> lastFlow;
        bool expected;
        const char* why;
    };
    using E = ProbeTriggerEvent;
    for (const Case& c : {
             Case {E::gateOpened, false, std::nullopt, std::nullopt, false, "gate closed"},
             Case {E::backstop, false, std::nullopt, std::nullopt, false, "gate closed, backstop"},
             Case {E::gateOpened, true, std::nullopt, std::nullopt, true, "never probed"},
             Case {E::pathChanged, true, ago(9.9), std::nullopt, false, "9.9 s after a probe"},
             Case {E::pathChanged, true, ago(10), std::nullopt, true, "10 s after a probe"},
             Case {E::aiFlowAbsence, true, ago(100), ago(89), false, "89 s without AI traffic"},
             Case {E::aiFlowAbsence, true, ago(100), ago(90), true, "90 s without AI traffic"},
             Case {E::aiFlowAbsence, true, ago(100), std::nullopt, false, "never saw AI traffic"},
             Case {E::aiFlowAbsence, true, ago(9.9), ago(300), false, "absence, but too soon"},
             Case {E::backstop, true, ago(599.9), std::nullopt, false, "599.9 s"},
             Case {E::backstop, true, ago(600), std::nullopt, true, "600 s"},
             Case {E::backstop, true, std::nullopt, std::nullopt, true, "backstop, never probed"},
         }) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(policy.shouldProbe(c.event, {now, c.gate, c.lastProbe, c.lastFlow}), c.expected);
    }
}

TEST(EffectiveProxy, EnvironmentVariablesFirstThenTheDesktop)
{
    const EffectiveProxy::SystemLookup desktop = [](const QString&) { return std::optional<QString>(QStringLiteral("http://desktop:3128")); };
    struct Case {
        QStringList environment;
        const char* host;
        std::optional<QString> expected;
    };
    const std::optional<QString> proxy(QStringLiteral("http://p:8080"));
    for (const Case& c : QList<Case> {
             {{}, "api.example.com", QStringLiteral("http://desktop:3128")},
             {{"https_proxy=http://p:8080"}, "api.example.com", proxy},
             {{"HTTPS_PROXY=http://p:8080"}, "api.example.com", proxy},
             {{"ALL_PROXY=http://p:8080"}, "api.example.com", proxy},
             {{"https_proxy=http://p:8080", "all_proxy=http://other:1"}, "api.example.com", proxy},
             {{"https_proxy=http://p:8080", "no_proxy=example.com"}, "api.example.com", std::nullopt},
             {{"https_proxy=http://p:8080", "NO_PROXY=.example.com:443, localhost"}, "API.example.com", std::nullopt},
             {{"https_proxy=http://p:8080", "no_proxy=*"}, "api.example.com", std::nullopt},
             {{"https_proxy=http://p:8080", "no_proxy=ample.com"}, "api.example.com", proxy}, // a suffix is not a domain
         }) {
        QProcessEnvironment env;
        for (const QString& pair : c.environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        SCOPED_TRACE(c.environment.join(QLatin1Char(' ')).toStdString() + " " + c.host);
        EXPECT_EQ(EffectiveProxy::forHost(QString::fromLatin1(c.host), env, desktop), c.expected);
    }
}
