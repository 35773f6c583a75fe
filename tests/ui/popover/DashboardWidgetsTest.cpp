#include "DashboardWidgets.h"
#include "PopoverFixture.h"

#include "ui/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lays the widget out at a width as the popover shows it.
void layOut(QWidget& w, int width)
{
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.setFixedWidth(width);
    w.show();
    w.adjustSize();
    QApplication::processEvents();
}

QImage render(QWidget& w, int dpr)
{
    QImage image(w.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

UsageDashboardData fullBundle(PopoverFixture& fx, int keys, const QString& longName)
{
    UsageDashboardData d;
    d.usage.hasSessionLimits = true;
    d.usage.sessionPercentage = 40;
    d.usage.sessionResetTime = fx.in(7500);
    d.usage.hasWeeklyLimits = true;
    d.usage.weeklyPercentage = 63;
    d.usage.weeklyResetTime = fx.in(3 * 86400);
    d.usage.costUsed = 4500.0;
    d.usage.costLimit = 10000.0;
    d.apiUsage = APIUsage{2500, fx.in(86400), 7500, "USD", 2200.0};
    std::vector<APICostSource> sources;
    for (int i = 0; i < 3; ++i)
        sources.push_back({QStringLiteral("key-%1").arg(i), longName + QString::number(i), APICostSourceType::api,
                           double(1000 - i), {{longName, 600}, {"haiku", 400}}});
    d.apiUsage->costBySource = sources;
    d.apiUsage->dailyCostCents = std::map<QString, double>{{"2026-03-01", 1200}, {"2026-03-05", 4000}, {"2026-03-09", 300}};
    ApiKeyMonthlySpend spend{30, 300, {}};
    for (int i = 0; i < keys; ++i)
        spend.keys.push_back({QStringLiteral("sk-ant-api03-%1-whole-key-text").arg(i), 1.5, 6});
    d.apiKeySpend = spend;
    SubscriptionMonthlySpend month{12.5, 42, 1500000, 12345, 77};
    month.models = {{longName, 12, 100, 50, 1000, 1.25}};
    d.subscriptionSpend = month;
    d.vendorSpends = {{Vendor::fromRawValue(longName), "Today", 0.5, 5}};
    return d;
}

} // namespace

TEST(UsageRowWidget, fillAndMarkerMatchTheFigureAtOneAndTwoDevicePixels)
{
    PopoverFixture fx;
    for (int dpr : {1, 2}) {
        UsageRow row;
        UsageRowSpec s{"Session", std::nullopt, std::nullopt, 40, false, fx.in(18000 * 0.75), 18000};
        const UsageRowView view = usageRowView(s, fx.context());
        ASSERT_EQ(view.color, PopoverColor::red) << "40 % used at a quarter of the window";
        row.setView(view, false);
        layOut(row, 252);
        const QImage img = render(row, dpr);
        UsageBar* bar = row.bar();
        const QRect r(bar->mapTo(&row, QPoint(0, 0)) * dpr, bar->size() * dpr);
        const int y = r.center().y();
        // The fill runs from the leading edge; find where it stops.
        const QColor fill = resolveColor(view.color);
        int fillEnd = r.left();
        const int markerX = r.left() + int(*bar->markerX() * dpr);
        for (int x = r.left(); x < r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - fill.red()) < 30 && std::abs(c.green() - fill.green()) < 30 && std::abs(c.blue() - fill.blue()) < 30)
                fillEnd = x + 1;
        }
        EXPECT_NEAR(fillEnd - r.left(), r.width() * 0.40, 1.0 + dpr) << "dpr " << dpr;
        // The marker column stands at a quarter of the track and is dark.
        EXPECT_NEAR(*bar->markerX(), std::round(bar->width() * 0.25), 0.001);
        const QColor marker = img.pixelColor(markerX + dpr / 2, y);
        EXPECT_LT(marker.lightness(), 120) << "dpr " << dpr;
    }
}

TEST(UsageRowWidget, barSlidesFromItsOldWidth)
{
    PopoverFixture fx;
    UsageRow row;
    row.setView(usageRowView({"Session", std::nullopt, std::nullopt, 20, false}, fx.context()), false);
    layOut(row, 252);
    EXPECT_DOUBLE_EQ(row.bar()->paintedFraction(), 0.2);
    row.setView(usageRowView({"Session", std::nullopt, std::nullopt, 70, false}, fx.context()), true);
    EXPECT_DOUBLE_EQ(row.bar()->paintedFraction(), 0.2) << "the slide starts from the old width";
    EXPECT_EQ(row.bar()->value(), 70) << "assistive technologies read the new value at once";
    EXPECT_TRUE(waitUntil([&] { return !row.bar()->isAnimating(); }, 10000));
    EXPECT_DOUBLE_EQ(row.bar()->paintedFraction(), 0.7);
}

TEST(SmartUsageDashboardWidget, narrowPopoverClipsNoTextWithLongNamesAndFiftyKeys)
{
    PopoverFixture fx;
    fx.setDailySpend(true);
    const QString longName = QStringLiteral("claude-3-5-sonnet-extended-thinking-preview-2026");
    SmartUsageDashboard dash(fullBundle(fx, 50, longName), fx.context());
    layOut(dash, 280);
    dash.resize(280, dash.sizeHint().height());
    QApplication::processEvents();
    ASSERT_NE(dash.itemWidget(QStringLiteral("apikeys")), nullptr);

    int checked = 0;
    for (QLabel* l : dash.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&dash) || l->text().isEmpty())
            continue;
        ++checked;
        auto* t = qobject_cast<TokenLabel*>(l);
        const bool elides = t && t->elide() != Qt::ElideNone;
        if (!elides)
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width() + 1)
                << l->text().toStdString() << " is clipped";
        // Every label lies inside the dashboard.
        const QRect inDash(l->mapTo(&dash, QPoint(0, 0)), l->size());
        EXPECT_LE(inDash.right(), dash.width()) << l->text().toStdString();
    }
    EXPECT_GT(checked, 50 + 20);
    // Fifty key rows, none cut; a whole key is never shown.
    auto* keys = dash.itemWidget(QStringLiteral("apikeys"))->findChild<QWidget*>(QStringLiteral("keys"));
    EXPECT_EQ(keys->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 50);
    for (QLabel* l : dash.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QLatin1String("whole-key"))) << l->text().toStdString();
    EXPECT_FALSE(isBlank(render(dash, 1)));
}

TEST(SmartUsageDashboardWidget, keyRowOpensByClickAndSpaceAndStaysOpenThroughAnUpdate)
{
    PopoverFixture fx;
    UsageDashboardData d = fullBundle(fx, 1, QStringLiteral("Key"));
    SmartUsageDashboard dash(d, fx.context());
    layOut(dash, 280);
    auto* card = qobject_cast<APICostCard*>(dash.itemWidget(QStringLiteral("console.cost")));
    ASSERT_NE(card, nullptr);
    APICostSourceRow* first = card->sourceRow(QStringLiteral("key-0"));
    APICostSourceRow* second = card->sourceRow(QStringLiteral("key-1"));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isExpanded());

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(first->button());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_TRUE(a11y->state().expandable);
    EXPECT_FALSE(a11y->state().expanded);
    QTest::mouseClick(first->button(), Qt::LeftButton);
    EXPECT_TRUE(first->isExpanded());
    EXPECT_TRUE(a11y->state().expanded);
    EXPECT_TRUE(first->details()->isVisibleTo(&dash));
    EXPECT_FALSE(second->isExpanded());
    EXPECT_TRUE(waitUntil([&] { return std::abs(first->button()->chevronAngle() - 90.0) < 1e-6; }, 10000));

    second->button()->setFocus();
    QTest::keyClick(second->button(), Qt::Key_Space);
    EXPECT_TRUE(second->isExpanded());
    QTest::keyClick(second->button(), Qt::Key_Return);
    EXPECT_FALSE(second->isExpanded());
    EXPECT_TRUE(first->button()->accessibleName().endsWith(QLatin1String("expanded")));

    // A refresh with the same keys keeps the row (and its state); a vanished key goes.
    d.apiUsage->costBySource->at(0).totalCents = 5;
    d.apiUsage->costBySource->pop_back();
    dash.setData(d);
    EXPECT_EQ(card, dash.itemWidget(QStringLiteral("console.cost")));
    EXPECT_EQ(card->sourceRow(QStringLiteral("key-0")), first);
    EXPECT_TRUE(first->isExpanded());
    EXPECT_EQ(card->sourceRow(QStringLiteral("key-2")), nullptr);
}

TEST(SmartUsageDashboardWidget, chartTakesNoHeightWithTheFlagOff)
{
    PopoverFixture fx;
    fx.setDailySpend(true);
    SmartUsageDashboard dash(fullBundle(fx, 1, QStringLiteral("Key")), fx.context());
    layOut(dash, 280);
    auto* card = qobject_cast<APICostCard*>(dash.itemWidget(QStringLiteral("console.cost")));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->chart()->isVisibleTo(&dash));
    EXPECT_EQ(card->chart()->height(), 80);
    EXPECT_EQ(card->chart()->barRects().size(), 3);
    const int withChart = card->sizeHint().height();

    fx.setDailySpend(false);
    dash.refresh();
    QApplication::processEvents();
    EXPECT_FALSE(card->chart()->isVisibleTo(&dash));
    EXPECT_LE(card->sizeHint().height(), withChart - 80);
    EXPECT_EQ(dash.itemWidget(QStringLiteral("days")), nullptr);
}

TEST(SmartUsageDashboardWidget, everyControlAndFigureHasAName)
{
    PopoverFixture fx;
    fx.setDailySpend(true);
    SmartUsageDashboard dash(fullBundle(fx, 3, QStringLiteral("Key")), fx.context());
    layOut(dash, 280);
    for (QWidget* w : dash.findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w) || qobject_cast<QProgressBar*>(w))
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    for (DashboardItemWidget* w : dash.findChildren<DashboardItemWidget*>())
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(dash.itemWidget(QStringLiteral("session"))->accessibleName(),
              QStringLiteral("Session Usage, 40% used, on track, resets today 14:05"));
}

TEST(SmartUsageDashboardWidget, aKeyRowListsItsModelsOnceOpenedAndAnUnchangedCardIsLeftAsItIs)
{
    PopoverFixture fx;
    UsageDashboardData d = fullBundle(fx, 2, QStringLiteral("Key"));
    SmartUsageDashboard dash(d, fx.context());
    layOut(dash, 280);
    auto* card = qobject_cast<APICostCard*>(dash.itemWidget(QStringLiteral("console.cost")));
    ASSERT_NE(card, nullptr);
    APICostSourceRow* row = card->sourceRow(QStringLiteral("key-0"));
    ASSERT_NE(row, nullptr);
    const auto shownModels = [&] {
        QStringList names;
        for (QLabel* l : row->details()->findChildren<QLabel*>(QStringLiteral("name")))
            names << l->text();
        return names;
    };
    EXPECT_TRUE(shownModels().isEmpty());
    row->setExpanded(true);
    EXPECT_EQ(shownModels(), (QStringList{QStringLiteral("Key"), QStringLiteral("haiku")}));

    // An open row follows new figures; a card whose figures did not change keeps its rows.
    QWidget* keys = dash.itemWidget(QStringLiteral("apikeys"))->findChild<QWidget*>(QStringLiteral("keys"));
    ASSERT_NE(keys, nullptr);
    const QList<QWidget*> keyRows = keys->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    (*d.apiUsage->costBySource)[0].costByModel = {{QStringLiteral("opus"), 900}};
    dash.setData(d);
    EXPECT_EQ(card->sourceRow(QStringLiteral("key-0")), row);
    EXPECT_EQ(shownModels(), QStringList{QStringLiteral("opus")});
    EXPECT_EQ(keys->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), keyRows);

    d.apiKeySpend->keys[0].requests = 99;
    dash.setData(d);
    QStringList texts;
    for (QLabel* l : keys->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QLatin1String("99"))) << texts.join(QLatin1Char('|')).toStdString();
}
