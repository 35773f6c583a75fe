#include "Clock.h"
#include "MenuBarAttentionBadge.h"
#include "MenuBarIconRenderer.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QDateTime kNow = QDateTime(QDate(2025, 6, 2), QTime(10, 0), Qt::UTC);

// Fixed font for every pixel test.
struct FixedFont {
    FixedFont() { QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); }
};

ClaudeUsage usageAt(double session, double week = 10)
{
    ClaudeUsage u;
    u.sessionPercentage = session;
    u.sessionResetTime = kNow.addSecs(3 * 3600); // 2 of 5 hours gone
    u.weeklyPercentage = week;
    u.weeklyResetTime = kNow.addDays(3);
    u.hasSessionLimits = u.hasWeeklyLimits = true;
    return u;
}

MetricIconConfig styled(MenuBarMetricType type, MenuBarIconStyle style)
{
    MetricIconConfig c;
    c.metricType = type;
    c.isEnabled = true;
    c.iconStyle = style;
    return c;
}

MenuBarIconConfiguration plain(bool timeMarker = false)
{
    MenuBarIconConfiguration g;
    g.showTimeMarker = timeMarker;
    g.usePaceColoring = false;
    return g;
}

bool isStatusColoured(QRgb px)
{
    const QColor c = QColor::fromRgba(px);
    return qAlpha(px) > 40 && c.hsvSaturationF() > 0.5;
}

bool isGreenish(QRgb px) { return qAlpha(px) > 200 && qGreen(px) > 150 && qRed(px) < 120; }

struct RendererTest : ::testing::Test {
    FixedFont font;
    ManualClock clock{kNow};
    MenuBarIconRenderer renderer{clock};

    StatusImage image(MenuBarMetricType type, MenuBarIconStyle style, const ClaudeUsage& usage, bool label = false,
                      const MenuBarIconConfiguration& global = plain(), bool mono = false)
    {
        return renderer.createImage(type, styled(type, style), global, usage, std::nullopt, std::nullopt, std::nullopt, true, mono,
                                    label, false);
    }
};

TEST_F(RendererTest, EachStyleHasItsSizeAtEveryPixelRatio)
{
    struct Case {
        MenuBarIconStyle style;
        bool label;
        QSize points;
    };
    const Case cases[] = {
        {MenuBarIconStyle::battery, true, {42, 28}},     {MenuBarIconStyle::battery, false, {42, 28}},
        {MenuBarIconStyle::progressBar, true, {54, 18}}, {MenuBarIconStyle::progressBar, false, {42, 18}},
        {MenuBarIconStyle::icon, true, {23, 22}},        {MenuBarIconStyle::icon, false, {19, 18}},
        {MenuBarIconStyle::compact, true, {26, 18}},     {MenuBarIconStyle::compact, false, {9, 18}},
    };
    for (const Case& c : cases) {
        const StatusImage img = image(MenuBarMetricType::session, c.style, usageAt(40), c.label);
        EXPECT_EQ(img.size().toSize(), c.points) << int(c.style) << c.label;
        EXPECT_EQ(img.render(1).size(), c.points);
        EXPECT_EQ(img.render(2).size(), c.points * 2);
    }

    MultiProfileDisplayConfig multi;
    multi.iconStyle = MultiProfileIconStyle::concentric;
    multi.showProfileLabel = true;
    Profile one(QStringLiteral("A"), kNow);
    Profile three(QStringLiteral("Work"), kNow);
    EXPECT_EQ(renderer.createMultiProfileImage(one, multi, true).size().toSize(), QSize(20, 31));
    EXPECT_EQ(renderer.createMultiProfileImage(three, multi, true).size().toSize(), QSize(22, 31));
    multi.showProfileLabel = false;
    EXPECT_EQ(renderer.createMultiProfileImage(three, multi, true).size().toSize(), QSize(24, 24));
}

TEST_F(RendererTest, BatteryFillEndsAtItsShareOfTheTrack)
{
    // Track inner x from 3 to 39; fill rows y 16..22 (points, y up) are rows 6..12 from the top.
    for (double ratio : {1.0, 2.0}) {
        for (double percent : {25.0, 50.0, 80.0, 130.0}) {
            const QImage img = image(MenuBarMetricType::session, MenuBarIconStyle::battery, usageAt(percent)).render(ratio);
            const int row = int(9 * ratio);
            const double edge = (3 + std::min(percent, 100.0) / 100.0 * 36) * ratio;
            int last = -1;
            for (int x = 0; x < img.width(); ++x)
                if (isStatusColoured(img.pixel(x, row)))
                    last = x;
            EXPECT_NEAR(last + 1, edge, 1.0 + ratio) << "ratio " << ratio << " percent " << percent;
        }
    }
}

TEST_F(RendererTest, TimeTickSitsInItsColumnAndCaptionAtTheBottom)
{
    // 2 of 5 hours gone: the tick at round(0.4 × 36 + 3) = 17, between the outline's top (row 4)
    // and the fill (row 6), where nothing else is drawn.
    const QImage img = image(MenuBarMetricType::session, MenuBarIconStyle::battery, usageAt(10), false, plain(true)).render(1);
    EXPECT_GT(qAlpha(img.pixel(17, 5)), 150);
    EXPECT_EQ(qAlpha(img.pixel(25, 5)), 0);

    // The caption is drawn from y = 2 up: ink in the lower rows, none above the outline.
    int captionInk = 0;
    for (int y = 16; y < 27; ++y)
        for (int x = 0; x < img.width(); ++x)
            captionInk += qAlpha(img.pixel(x, y)) > 100;
    EXPECT_GT(captionInk, 10);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < img.width(); ++x)
            EXPECT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(RendererTest, MonochromeDrawsNoStatusColour)
{
    const MenuBarIconStyle styles[] = {MenuBarIconStyle::battery, MenuBarIconStyle::progressBar, MenuBarIconStyle::percentageOnly,
                                       MenuBarIconStyle::icon, MenuBarIconStyle::compact};
    for (MenuBarIconStyle style : styles) {
        for (bool mono : {false, true}) {
            const QImage img = image(MenuBarMetricType::session, style, usageAt(92), true, plain(), mono).render(2);
            int coloured = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    coloured += isStatusColoured(img.pixel(x, y));
            if (mono)
                EXPECT_EQ(coloured, 0) << int(style);
            else
                EXPECT_GT(coloured, 0) << int(style);
        }
    }
}

TEST_F(RendererTest, MetricTextsAndFills)
{
    MenuBarIconConfiguration remaining = plain();
    remaining.showRemainingPercentage = true;
    ClaudeUsage passed = usageAt(75);
    passed.sessionResetTime = kNow.addSecs(-60);
    ClaudeUsage tokens = usageAt(10);
    tokens.weeklyTokensUsed = 999;
    tokens.weeklyLimit = 1000;
    ClaudeUsage millions = usageAt(10);
    millions.weeklyTokensUsed = 1500;
    millions.weeklyLimit = 2000000;
    MetricIconConfig week = styled(MenuBarMetricType::week, MenuBarIconStyle::battery);
    week.weekDisplayMode = WeekDisplayMode::tokens;
    const MetricIconConfig session = styled(MenuBarMetricType::session, MenuBarIconStyle::battery);

    struct Case {
        const char* name;
        MenuBarMetricType type;
        MetricIconConfig config;
        MenuBarIconConfiguration global;
        ClaudeUsage usage;
        double percentage;
        QString text;
    };
    const Case cases[] = {
        {"truncated, not rounded", MenuBarMetricType::session, session, plain(), usageAt(99.9), 99.9, QStringLiteral("99%")},
        {"remaining never below 0", MenuBarMetricType::session, session, remaining, usageAt(130), 0, QStringLiteral("0%")},
        {"a passed session counts 0", MenuBarMetricType::session, session, plain(), passed, 0, QStringLiteral("0%")},
        {"passed, remaining shown", MenuBarMetricType::session, session, remaining, passed, 100, QStringLiteral("100%")},
        {"tokens", MenuBarMetricType::week, week, plain(), tokens, 10, QStringLiteral("999/1K")},
        {"tokens with fractions", MenuBarMetricType::week, week, plain(), millions, 10, QStringLiteral("1.5K/2M")},
    };
    for (const Case& c : cases) {
        const auto data = renderer.getMetricData(c.type, c.config, c.global, c.usage, std::nullopt, std::nullopt);
        EXPECT_DOUBLE_EQ(data.percentage, c.percentage) << c.name;
        EXPECT_EQ(data.displayText, c.text) << c.name;
    }
    EXPECT_EQ(MenuBarIconRenderer::formatTokenCount(2000000, 1000), QStringLiteral("2M/1K"));

    // A passed reset draws an empty bar.
    const QImage img = image(MenuBarMetricType::session, MenuBarIconStyle::battery, passed).render(1);
    for (int x = 0; x < img.width(); ++x)
        EXPECT_FALSE(isStatusColoured(img.pixel(x, 9))) << x;
}

TEST_F(RendererTest, LocalSpendBudgetsAndApiText)
{
    LocalSpendUsage spend;
    spend.totalRequests = 3;
    spend.totalCostUsd = 30;
    spend.dailyBudgetUsd = 10;
    const MetricIconConfig config = styled(MenuBarMetricType::localSpend, MenuBarIconStyle::battery);
    auto data = renderer.getMetricData(MenuBarMetricType::localSpend, config, plain(), usageAt(0), spend, std::nullopt);
    EXPECT_DOUBLE_EQ(data.percentage, 100);
    EXPECT_EQ(data.statusLevel, UsageStatusLevel::critical);
    spend.dailyBudgetUsd = 0;
    data = renderer.getMetricData(MenuBarMetricType::localSpend, config, plain(), usageAt(0), spend, std::nullopt);
    EXPECT_DOUBLE_EQ(data.percentage, 0);
    EXPECT_EQ(data.statusLevel, UsageStatusLevel::safe);

    ApiKeyMonthlySpend none;
    none.totalCostUsd = 12;
    none.totalRequests = 0;
    data = renderer.getMetricData(MenuBarMetricType::api, styled(MenuBarMetricType::api, MenuBarIconStyle::battery), plain(),
                                  usageAt(0), std::nullopt, none);
    EXPECT_EQ(data.displayText, QStringLiteral("$0.00"));
}

TEST_F(RendererTest, BadgeWidensByThreeAndSitsAtTheLowerRight)
{
    const StatusImage base = image(MenuBarMetricType::session, MenuBarIconStyle::compact, usageAt(10));
    for (double ratio : {1.0, 2.0}) {
        const QImage plainImage = MenuBarAttentionBadge::apply(MenuBarBadgeState::none, base).render(ratio);
        EXPECT_EQ(plainImage.width(), int((base.size().width() + 3) * ratio));
        const QImage badged = MenuBarAttentionBadge::apply(MenuBarBadgeState::attention, base).render(ratio);
        ASSERT_EQ(badged.size(), plainImage.size());
        // Badge 9 × 9 at the lower right: its left edge (off the glyph) has the attention colour.
        const QColor c = QColor::fromRgba(badged.pixel(int(badged.width() - 7.5 * ratio), int(badged.height() - 4.5 * ratio)));
        EXPECT_NEAR(c.redF(), 0.92, 0.04);
        EXPECT_NEAR(c.greenF(), 0.42, 0.04);
        EXPECT_NEAR(c.blueF(), 0.10, 0.04);
        // Nothing of the badge above its 9 points.
        EXPECT_EQ(qAlpha(badged.pixel(badged.width() - 2, int(badged.height() - 10 * ratio))), 0);
    }

    // A template image with a badge is tinted with the panel colour and stops being a template.
    const StatusImage logo = renderer.createDefaultAppLogo(true);
    auto [shown, isTemplate] = MenuBarAttentionBadge::presentation(logo, true, MenuBarBadgeState::attention, Qt::white);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(isTemplate);
    const QImage tinted = shown->render(1);
    int white = 0;
    int other = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb px = tinted.pixel(x, y);
            if (qAlpha(px) < 250)
                continue;
            (qRed(px) > 250 && qGreen(px) > 250 && qBlue(px) > 250 ? white : other)++;
        }
    EXPECT_GT(white, 0);
    EXPECT_EQ(other, 0);
    auto [unbadged, stays] = MenuBarAttentionBadge::presentation(logo, true, MenuBarBadgeState::none, Qt::white);
    EXPECT_TRUE(stays);
    EXPECT_EQ(unbadged->size().width(), 23);
    auto [nothing, flag] = MenuBarAttentionBadge::presentation(std::nullopt, true, MenuBarBadgeState::attention, Qt::white);
    EXPECT_FALSE(nothing);
    EXPECT_TRUE(flag);
}

} // namespace

// Trays give square slots: every item brings a drawing for each slot size at 1x and 2x, with
// its figure large enough to read at 22 points, and the gauge only where it fits.
TEST_F(RendererTest, SquareSlotsGetTheFigureLargeAndTheGaugeWhereItFits)
{
    const StatusImage battery = image(MenuBarMetricType::session, MenuBarIconStyle::battery, usageAt(42, 10));
    ASSERT_TRUE(battery.hasSquare());
    const QList<QSize> sizes = battery.icon({1.0, 2.0}).availableSizes();
    for (int side : StatusImage::traySizes()) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        EXPECT_TRUE(sizes.contains(QSize(2 * side, 2 * side))) << side;
    }

    // At 22 points the figure's ink is at least 7 pixels high, and the gauge is under it.
    const QImage at22 = battery.renderSquare(22, 1);
    auto inkRows = [](const QImage& img, int fromRow, int toRow, bool (*ink)(QRgb)) {
        int rows = 0;
        for (int y = fromRow; y < toRow; ++y) {
            bool any = false;
            for (int x = 0; x < img.width() && !any; ++x)
                any = ink(img.pixel(x, y));
            rows += any;
        }
        return rows;
    };
    auto white = [](QRgb px) { return qAlpha(px) > 160 && qRed(px) > 200 && qGreen(px) > 200 && qBlue(px) > 200; };
    EXPECT_GE(inkRows(at22, 0, 18, white), 7) << "the figure is readable";
    EXPECT_GE(inkRows(at22, 18, 22, isStatusColoured), 2) << "the gauge is drawn under it";

    // The styles' shorter forms step in only when the longer ones would be too small to read.
    struct Case {
        QStringList texts;
        bool gauge;
    };
    const Case cases[] = {
        {{QStringLiteral("42%"), QStringLiteral("42")}, true},
        {{QStringLiteral("100%"), QStringLiteral("100")}, true},
        {{QStringLiteral("$1,234.00"), QStringLiteral("$1.2K"), QStringLiteral("1.2K")}, false},
    };
    auto fitAt22 = [](const QStringList& texts, bool gauge) {
        const SquareFigure figure{texts, Qt::white, gauge ? std::optional<double>(50) : std::nullopt, Qt::green, Qt::gray};
        return figure.fit(22, gauge);
    };
    for (const Case& c : cases) {
        const auto [text, points] = fitAt22(c.texts, c.gauge);
        SCOPED_TRACE(c.texts.first().toStdString() + " -> " + text.toStdString());
        EXPECT_GE(points, SquareFigure::readablePoints);
        const qsizetype chosen = c.texts.indexOf(text);
        ASSERT_GE(chosen, 0);
        for (qsizetype longer = 0; longer < chosen; ++longer)
            EXPECT_LT(fitAt22({c.texts[longer]}, c.gauge).second, SquareFigure::readablePoints);
    }
    const QStringList amount{QStringLiteral("$1,234.00"), QStringLiteral("$1.2K")};
    EXPECT_NE(fitAt22(amount, false).first, amount.first()) << "an amount this long is abbreviated at 22 points";

    // The smallest slot still shows a figure of several pixel rows.
    EXPECT_GE(inkRows(battery.renderSquare(16, 1), 0, 16, white), 6);
}

TEST_F(RendererTest, TheFullFiguresGoWithEveryImage)
{
    EXPECT_EQ(image(MenuBarMetricType::session, MenuBarIconStyle::progressBar, usageAt(42, 10)).figures(),
              localizedName(MenuBarMetricType::session) + QStringLiteral("\n42%"));
    ApiKeyMonthlySpend spend;
    spend.totalCostUsd = 1234.5;
    spend.totalRequests = 3;
    const StatusImage api = renderer.createImage(MenuBarMetricType::api, styled(MenuBarMetricType::api, MenuBarIconStyle::battery),
                                                 plain(), usageAt(0, 0), std::nullopt, std::nullopt, spend, true, false, false, false);
    EXPECT_TRUE(api.figures().startsWith(localizedName(MenuBarMetricType::api) + QStringLiteral("\n$1"))) << api.figures().toStdString();
    const StatusImage badged = MenuBarAttentionBadge::apply(MenuBarBadgeState::attention, api);
    EXPECT_EQ(badged.figures(), api.figures());
    EXPECT_TRUE(badged.hasSquare()) << "the badge keeps the square drawing";
}
