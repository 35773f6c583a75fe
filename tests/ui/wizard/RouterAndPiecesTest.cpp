// The wizard's pure pieces: the step router, the step indicator's marks, the masked key, the
// certificate presentation, the chip flow and the identity answers.

#include "CertTrustStep.h"
#include "FlowLayout.h"
#include "IdentitySteps.h"
#include "SetupWizardModel.h"
#include "WizardChrome.h"

#include <gtest/gtest.h>

namespace {

using S = SetupWizardStep;
using P = SignInProvider;
const SignInProviders claude {P::anthropic};
const SignInProviders chatGPT {P::chatGPT};
const SignInProviders both {P::anthropic, P::chatGPT};

} // namespace

TEST(SetupWizardRouter, StepListsForEveryProviderChoice)
{
    struct Case {
        SignInProviders providers;
        bool skipped;
        QList<S> steps;
    };
    const Case cases[] = {
        {claude, false, {S::selectProviders, S::enterKey, S::selectOrg, S::identity, S::confirm, S::apiKey}},
        {chatGPT, false, {S::selectProviders, S::chatGPTSignIn, S::identity, S::confirm, S::apiKey}},
        {both, false, {S::selectProviders, S::enterKey, S::selectOrg, S::chatGPTSignIn, S::identity, S::confirm, S::apiKey}},
        {both, true, {S::selectProviders, S::chatGPTSignIn, S::identity, S::confirm, S::apiKey}},
        {{}, false, {S::selectProviders, S::identity, S::confirm, S::apiKey}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetupWizardRouter::steps(c.providers, c.skipped), c.steps);
}

TEST(SetupWizardRouter, NextAndPreviousIncludingStepsOutsideTheList)
{
    struct Case {
        const char* name;
        S step;
        SignInProviders providers;
        bool skipped;
        S next;
        S previous;
    };
    const Case cases[] = {
        {"last is its own next", S::apiKey, claude, false, S::apiKey, S::confirm},
        {"first is its own previous", S::selectProviders, claude, false, S::enterKey, S::selectProviders},
        {"key step just skipped, both", S::enterKey, both, true, S::chatGPTSignIn, S::selectProviders},
        {"key step just skipped, Claude only", S::enterKey, claude, true, S::identity, S::selectProviders},
        {"organisation step of a deselected provider", S::selectOrg, chatGPT, false, S::chatGPTSignIn, S::selectProviders},
        {"ChatGPT step, both", S::chatGPTSignIn, both, false, S::identity, S::selectOrg},
        {"identity, ChatGPT only", S::identity, chatGPT, false, S::confirm, S::chatGPTSignIn},
        {"identity, Claude skipped", S::identity, claude, true, S::confirm, S::selectProviders},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetupWizardRouter::next(c.step, c.providers, c.skipped), c.next);
        EXPECT_EQ(SetupWizardRouter::previous(c.step, c.providers, c.skipped), c.previous);
    }
    EXPECT_EQ(SetupWizardRouter::stepAfterSkippingAnthropic(both), S::chatGPTSignIn);
    EXPECT_EQ(SetupWizardRouter::stepAfterSkippingAnthropic(claude), S::identity);
}

TEST(SetupWizardRouter, RawValuesAndProviders)
{
    EXPECT_EQ(rawValue(S::selectProviders), 1);
    EXPECT_EQ(rawValue(S::apiKey), 7);
    EXPECT_FALSE(setupWizardStepFromRawValue(0));
    EXPECT_FALSE(setupWizardStepFromRawValue(8));
    EXPECT_EQ(setupWizardStepFromRawValue(4), S::chatGPTSignIn);
    EXPECT_EQ(signInProviderFromRawValue(QStringLiteral("chatGPT")), P::chatGPT);
    EXPECT_FALSE(signInProviderFromRawValue(QStringLiteral("ChatGPT")));
    EXPECT_EQ(subtitle(P::chatGPT), QStringLiteral("ChatGPT Enterprise or Business credit balance"));
    const SetupWizardState fresh;
    EXPECT_EQ(fresh.selectedProviders, claude);
    EXPECT_EQ(fresh.currentStep, S::selectProviders);
    EXPECT_TRUE(fresh.validationState.isIdle());
}

TEST(SetupStepCircle, MarksAndColours)
{
    struct Case {
        bool current, completed;
        QString mark;
        QColor fill;
    };
    const Case cases[] = {
        {true, true, QStringLiteral("check"), SystemColors::green()},
        {false, true, QStringLiteral("check"), SystemColors::green()},
        {true, false, QStringLiteral("3"), SystemColors::accent()},
        {false, false, QStringLiteral("3"), SystemColors::withAlpha(SystemColors::gray(), 0.3)},
    };
    for (const Case& c : cases) {
        SetupStepCircle circle(3, c.current, c.completed);
        EXPECT_EQ(circle.mark(), c.mark);
        EXPECT_EQ(circle.fillColor(), c.fill);
    }
}

TEST(MaskedSessionKey, NineBulletsUnderTwentyOneCharacters)
{
    const QString twenty = QStringLiteral("sk-ant-sid01-ABCDEFG");
    ASSERT_EQ(twenty.size(), 20);
    const QString twentyOne = twenty + QStringLiteral("H");
    EXPECT_EQ(maskedSessionKey(QString()), QString(9, QChar(0x2022)));
    EXPECT_EQ(maskedSessionKey(twenty), QString(9, QChar(0x2022)));
    EXPECT_EQ(maskedSessionKey(twentyOne), QStringLiteral("sk-ant-sid01") + QString(5, QChar(0x2022)) + QStringLiteral("EFGH"));
    // Characters as the user sees them: an accented letter of two code points counts once.
    const QString combined = QStringLiteral("e\u0301");
    EXPECT_EQ(maskedSessionKey(QString(19, QLatin1Char('a')) + combined), QString(9, QChar(0x2022)));
}

TEST(CertTrustPresentation, FromHealthAndOutcome)
{
    using K = CertRecoveryOutcome::Kind;
    using T = CertTrustPresentation;
    struct Case {
        CertHealth health;
        std::optional<CertRecoveryOutcome> outcome;
        T expected;
    };
    const Case cases[] = {
        {CertHealth::untrusted, CertRecoveryOutcome::of(K::recovered), T::needsAction},
        {CertHealth::missing, std::nullopt, T::needsAction},
        {CertHealth::keyUnreadable, CertRecoveryOutcome::of(K::declined), T::needsAction},
        {CertHealth::healthy, CertRecoveryOutcome::of(K::recovered), T::justRecovered},
        {CertHealth::healthy, CertRecoveryOutcome::failed(QStringLiteral("x")), T::healthyWithIssue},
        {CertHealth::healthy, CertRecoveryOutcome::stillUnhealthy(CertHealth::untrusted), T::healthyWithIssue},
        {CertHealth::healthy, std::nullopt, T::alreadyTrusted},
        {CertHealth::healthy, CertRecoveryOutcome::of(K::notNeeded), T::alreadyTrusted},
        {CertHealth::healthy, CertRecoveryOutcome::of(K::declined), T::alreadyTrusted},
        {CertHealth::healthy, CertRecoveryOutcome::of(K::deferred), T::alreadyTrusted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CertTrustPresentations::from(c.health, c.outcome), c.expected);
    EXPECT_FALSE(CertTrustPresentations::isDone(T::needsAction));
    EXPECT_TRUE(CertTrustPresentations::isDone(T::healthyWithIssue));
}

TEST(FlowLayout, MeasureAndPlace)
{
    struct Case {
        const char* name;
        QList<QSizeF> sizes;
        std::optional<double> width;
        QSizeF measured;
    };
    const Case cases[] = {
        {"no chips", {}, 100.0, {0, 0}},
        {"two on one row count a trailing spacing", {{50, 20}, {60, 20}}, 200.0, {122, 20}},
        {"open width keeps one row", {{50, 20}, {60, 24}, {70, 20}}, std::nullopt, {198, 24}},
        {"wraps when the next passes the width", {{50, 20}, {60, 20}}, 100.0, {66, 46}},
        {"an over-wide chip stays at the start of its row", {{300, 20}}, 100.0, {306, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlowLayout::sizeThatFits(c.sizes, c.width, 6), c.measured);
    }
    const QList<QPointF> placed = FlowLayout::place({{50, 20}, {60, 30}, {40, 20}, {300, 20}}, QRectF(10, 5, 120, 200), 6);
    const QList<QPointF> expected {{10, 5}, {66, 5}, {10, 41}, {10, 67}};
    EXPECT_EQ(placed, expected);
}

TEST(IdentitySchemaForm, ChipTapsAndInvalidNotice)
{
    QStringList list;
    for (const char* tap : {"A", "B", "A"})
        list = IdentitySchemaFormView::toggledMulti(list, QString::fromLatin1(tap));
    EXPECT_EQ(list, QStringList {QStringLiteral("B")});
    EXPECT_TRUE(IdentitySchemaFormView::toggledMulti(list, QStringLiteral("B")).isEmpty());

    const FieldDefinition email {QStringLiteral("mail"), QStringLiteral("Mail"), FieldKind::email(QStringLiteral("example.com")), true};
    IdentitySchemaValues values;
    EXPECT_FALSE(IdentitySchemaFormView::errorMessage(email, values)) << "an empty required answer shows no notice";
    values.fields[QStringLiteral("mail")] = QStringLiteral("jane@example.com");
    EXPECT_TRUE(IdentitySchemaFormView::errorMessage(email, values));
    values.fields[QStringLiteral("mail")] = QStringLiteral("jane.doe");
    EXPECT_FALSE(IdentitySchemaFormView::errorMessage(email, values));
}

TEST(IdentitySchemaValues, CanProceed)
{
    IdentitySchemaConfig schema;
    DepartmentConfig eng;
    eng.fields << FieldDefinition {QStringLiteral("team"), QStringLiteral("Team"), FieldKind::freetext(std::nullopt, QStringLiteral("[a-z]+")), true}
               << FieldDefinition {QStringLiteral("tools"), QStringLiteral("Tools"), FieldKind::multiselect({{QStringLiteral("a"), QStringLiteral("A")}}), true}
               << FieldDefinition {QStringLiteral("remote"), QStringLiteral("Remote"), FieldKind::toggle(), true};
    schema.departments[QStringLiteral("eng")] = eng;
    schema.departments[QStringLiteral("empty")] = DepartmentConfig {};

    struct Case {
        const char* name;
        std::function<void(IdentitySchemaValues&)> answers;
        bool expected;
    };
    const Case cases[] = {
        {"no department", [](IdentitySchemaValues&) {}, false},
        {"department without questions", [](IdentitySchemaValues& v) { v.department = QStringLiteral("empty"); }, true},
        {"required text empty", [](IdentitySchemaValues& v) {
             v.department = QStringLiteral("eng");
             v.multiFields[QStringLiteral("tools")] = {QStringLiteral("a")};
         }, false},
        {"required choice present but empty", [](IdentitySchemaValues& v) {
             v.department = QStringLiteral("eng");
             v.fields[QStringLiteral("team")] = QStringLiteral("core");
             v.multiFields[QStringLiteral("tools")] = {};
         }, false},
        {"all answered, toggle untouched", [](IdentitySchemaValues& v) {
             v.department = QStringLiteral("eng");
             v.fields[QStringLiteral("team")] = QStringLiteral("core");
             v.multiFields[QStringLiteral("tools")] = {QStringLiteral("a")};
         }, true},
        {"text not matching its pattern", [](IdentitySchemaValues& v) {
             v.department = QStringLiteral("eng");
             v.fields[QStringLiteral("team")] = QStringLiteral("Core 1");
             v.multiFields[QStringLiteral("tools")] = {QStringLiteral("a")};
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdentitySchemaValues values;
        c.answers(values);
        EXPECT_EQ(values.canProceed(schema), c.expected);
    }
}
