// The debug tabs' pure texts, colours and bar widths.
#include "DebugFormat.h"
#include "DebugInitStatusView.h"
#include "DesignTokens.h"
#include "ProxyLogTail.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'765'432'100, Qt::UTC);

TEST(DebugFormatTest, UptimeAndElapsedTexts)
{
    const std::vector<std::pair<qint64, QString>> cases{
        {0, "0s"},          {59'000, "59s"},     {60'000, "1m 0s"},   {61'000, "1m 1s"},  {3'599'000, "59m 59s"},
        {3'600'000, "1h 0m"}, {90'061'000, "25h 1m"}, {59'900, "59s"}, {11'107'000, "3h 5m"}, {-5'000, "0s"},
    };
    for (const auto& [msecs, text] : cases)
        EXPECT_EQ(DebugFormat::formatUptime(kNow.addMSecs(-msecs), kNow, "--"), text) << msecs;
    EXPECT_EQ(DebugFormat::formatUptime(std::nullopt, kNow, "--"), QStringLiteral("--"));
    EXPECT_EQ(DebugFormat::formatUptime(std::nullopt, kNow, "—"), QStringLiteral("—"));
}

TEST(DebugFormatTest, LastDeliveryAndRelativeDates)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(DebugFormat::formatLastDelivery(0, us, QTimeZone::utc()), QStringLiteral("Never"));
    EXPECT_EQ(DebugFormat::formatLastDelivery(-5, us, QTimeZone::utc()), QStringLiteral("Never"));
    EXPECT_EQ(DebugFormat::formatLastDelivery(1, us, QTimeZone::utc()), QStringLiteral("12:00:01 AM"));
    // Only the time of day, even on another day, in the zone given.
    EXPECT_EQ(DebugFormat::formatLastDelivery(1'765'432'100, us, QTimeZone("Asia/Kathmandu")), QStringLiteral("11:33:20 AM"));

    EXPECT_EQ(DebugFormat::formatOptionalDate(std::nullopt, kNow), QStringLiteral("Never"));
    const std::vector<std::pair<qint64, QString>> cases{
        {3 * 60, "3 min. ago"}, {42, "42 sec. ago"}, {2 * 3600 + 5, "2 hr. ago"}, {3 * 86400, "3 days ago"},
        {-120, "in 2 min."},
    };
    for (const auto& [secondsAgo, text] : cases)
        EXPECT_EQ(DebugFormat::formatOptionalDate(kNow.addSecs(-secondsAgo), kNow), text) << secondsAgo;
}

TEST(DebugFormatTest, StatusAndStateColours)
{
    const std::vector<std::pair<QString, QColor>> statuses{
        {"pending", SystemColors::yellow()},  {"shipped", SystemColors::green()}, {"delivered", SystemColors::green()},
        {"failed", SystemColors::orange()},   {"Pending", SystemColors::secondaryLabel()},
        {"", SystemColors::secondaryLabel()}, {"queued", SystemColors::secondaryLabel()},
    };
    for (const auto& [status, colour] : statuses)
        EXPECT_EQ(DebugFormat::statusColor(status), colour) << status.toStdString();

    using S = NetworkExtensionManager::ExtensionState;
    const std::vector<std::pair<S, QColor>> states{
        {S::unknown, SystemColors::gray()},        {S::notInstalled, SystemColors::gray()},
        {S::pendingApproval, SystemColors::orange()}, {S::installed, SystemColors::blue()},
        {S::activating, SystemColors::orange()},   {S::active, SystemColors::green()},
        {S::deactivating, SystemColors::orange()}, {S::error, SystemColors::red()},
    };
    for (const auto& [state, colour] : states)
        EXPECT_EQ(DebugFormat::managerStateColor(state), colour) << NetworkExtensionManager::rawValue(state).toStdString();
}

TEST(DebugFormatTest, BarWidths)
{
    const std::vector<std::tuple<qint64, qint64, double>> cases{
        {1, 10, 10}, {1, 10000, 2}, {0, 0, 0}, {0, 10, 0}, {1, 1000, 2}, {999, 1000, 99.9}, {5, 0, 500},
    };
    for (const auto& [count, total, width] : cases)
        EXPECT_DOUBLE_EQ(DebugFormat::barWidth(count, total), width) << count << "/" << total;
}

TEST(DebugFormatTest, CompletionSummaries)
{
    using Step = InfrastructureStatus::Step;
    using State = InfrastructureStatus::State;
    DebugInitStatusModel::Steps steps;
    EXPECT_EQ(DebugInitStatusModel::completionSummary(steps, kNow, kNow), QStringLiteral("Not started"));
    steps.insert(Step::envCleanup, {State::ok, "done", kNow});
    EXPECT_EQ(DebugInitStatusModel::completionSummary(steps, std::nullopt, kNow), QStringLiteral("In progress..."));
    steps.insert(Step::venv, {State::ok, "", kNow});
    steps.insert(Step::certGenerate, {State::ok, "", kNow});
    steps.insert(Step::certInstall, {State::ok, "", kNow});
    steps.insert(Step::certTrust, {State::skipped, "", kNow});
    EXPECT_EQ(DebugInitStatusModel::completionSummary(steps, kNow.addSecs(-180), kNow),
              QStringLiteral("4/5 OK, 0 failed, 1 skipped — completed 3 min. ago"));

    EXPECT_EQ(DebugInitStatusModel::stateIcon(std::nullopt), QStringLiteral("circle"));
    EXPECT_EQ(DebugInitStatusModel::stateIcon(State::inProgress), QStringLiteral("arrow.triangle.2.circlepath"));
    EXPECT_EQ(DebugInitStatusModel::stateIcon(State::skipped), QStringLiteral("minus.circle.fill"));
}

TEST(ProxyLogTailTest, KeepsTheLastTwentyLinesWhateverTheLineEnds)
{
    QTemporaryDir dir;
    auto write = [&](const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("proxy.log"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    };
    auto numbered = [](int from, int to, const char* end) {
        QByteArray b;
        for (int i = from; i <= to; ++i)
            b += "line " + QByteArray::number(i) + end;
        return b;
    };
    QStringList expected;
    for (int i = 11; i <= 30; ++i)
        expected << QStringLiteral("line %1").arg(i);
    EXPECT_EQ(ProxyLogTail::lastLines(write(numbered(1, 30, "\n"))), expected.join('\n'));
    EXPECT_EQ(ProxyLogTail::lastLines(write(numbered(1, 30, "\r\n"))), expected.join('\n'));
    EXPECT_EQ(ProxyLogTail::lastLines(write(numbered(1, 30, "\r"))), expected.join('\n'));
    EXPECT_EQ(ProxyLogTail::lastLines(write(numbered(1, 3, "\n"))), QStringLiteral("line 1\nline 2\nline 3"));
    EXPECT_EQ(ProxyLogTail::lastLines(write("a\xe2\x80\xa8" "b\xc2\x85" "c\n\nd")), QStringLiteral("a\nb\nc\n\nd"));
    EXPECT_EQ(ProxyLogTail::lastLines(write("")), QString());
    EXPECT_EQ(ProxyLogTail::lastLines(write("ok\n\xff\xfe bad\n")), QString());
    EXPECT_EQ(ProxyLogTail::lastLines(dir.filePath(QStringLiteral("missing.log"))), QString());

    // Long lines after a huge first one: only the end of the file is read.
    QByteArray big(300 * 1024, 'x');
    big += "\r\n";
    for (int i = 1; i <= 25; ++i)
        big += QByteArray(700, char('a' + i % 26)) + "|" + QByteArray::number(i) + "\r\n";
    const QStringList lines = ProxyLogTail::lastLines(write(big)).split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("|6")));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("|25")));

    // Beyond the byte cap: what fits, never the cut line before it.
    QByteArray huge;
    for (int i = 0; i < 3; ++i)
        huge += QByteArray(200 * 1024, 'y') + "\n";
    EXPECT_EQ(ProxyLogTail::lastLines(write(huge)), QString(200 * 1024, QLatin1Char('y')));
}

} // namespace
