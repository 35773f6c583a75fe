#include "BillingCycleChart.h"
#include "ShortcutRecorderView.h"

#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QShortcut>

#include <nlohmann/json.hpp>

namespace {

struct Recorder {
    std::optional<KeyCombo> value;
    QWidget window;
    ShortcutRecorderView* view;
    int closes = 0;
    Recorder()
    {
        view = new ShortcutRecorderView({[this] { return value; }, [this](const std::optional<KeyCombo>& v) { value = v; }}, &window);
        auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &window);
        QObject::connect(close, &QShortcut::activated, &window, [this] { ++closes; });
        window.show();
        QApplication::setActiveWindow(&window);
        view->recordField()->setFocus();
    }
    // A key as X11 delivers it: the physical key's code travels with the event.
    void press(int key, Qt::KeyboardModifiers mods, quint32 x11Code)
    {
        QKeyEvent event(QEvent::KeyPress, key, mods, x11Code, 0, 0);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : view, &event);
    }
};

std::string stored(const KeyCombo& combo) { return nlohmann::json(combo).dump(); }

} // namespace

TEST(ShortcutRecorder, RecordsPhysicalKeysWithMacModifierBits)
{
    Recorder r;
    r.view->startRecording();
    r.press(Qt::Key_K, Qt::MetaModifier | Qt::ShiftModifier, 45);
    ASSERT_TRUE(r.value);
    EXPECT_EQ(stored(*r.value), R"({"keyCode":40,"modifierFlags":1179648})");
    EXPECT_EQ(r.value->displayString(), QStringLiteral("⇧⌘K"));
    EXPECT_FALSE(r.view->isRecording());

    // Shift turns / into ? on the way in; the physical key still counts.
    r.view->startRecording();
    r.press(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, 61);
    EXPECT_EQ(r.value->keyCode, 44);
    EXPECT_EQ(r.value->modifierFlags, 0x60000u);
}

TEST(ShortcutRecorder, PlainKeysEscapeAndModifierKeysFollowTheKeyRule)
{
    Recorder r;
    r.value = KeyCombo{30, 0x60000};
    r.view->refresh();
    r.view->startRecording();
    r.press(Qt::Key_K, Qt::NoModifier, 45);
    EXPECT_TRUE(r.view->isRecording());
    EXPECT_EQ(r.value->keyCode, 30);
    r.press(Qt::Key_Shift, Qt::ShiftModifier, 50); // a modifier alone passes on
    EXPECT_TRUE(r.view->isRecording());
    r.press(Qt::Key_Escape, Qt::MetaModifier, 9);
    EXPECT_FALSE(r.view->isRecording());
    EXPECT_EQ(r.value, (KeyCombo{30, 0x60000}));

    // Clearing while recording empties the value and keeps recording.
    r.view->startRecording();
    QTest::mouseClick(r.view->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(r.value);
    EXPECT_TRUE(r.view->isRecording());
    EXPECT_FALSE(r.view->clearButton()->isVisibleTo(r.view));
}

TEST(ShortcutRecorder, CtrlWIsRecordedAndTheWindowShortcutDoesNotFire)
{
    Recorder r;
    ASSERT_TRUE(waitUntil([&] { return r.window.isActiveWindow(); }));
    r.view->startRecording();
    QTest::keyClick(r.view->recordField(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(r.value);
    EXPECT_EQ(r.value->keyCode, 13);
    EXPECT_EQ(r.value->modifierFlags, 0x40000u);
    EXPECT_EQ(r.closes, 0);
    // Not recording: the window's shortcut is back.
    QTest::keyClick(r.view->recordField(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(r.closes, 1);
}

TEST(ShortcutRecorder, LeavingThePageRemovesTheFilter)
{
    Recorder r;
    r.view->startRecording();
    r.view->hide();
    EXPECT_FALSE(r.view->isRecording());
    r.press(Qt::Key_K, Qt::MetaModifier, 45);
    EXPECT_FALSE(r.value);
}

namespace {
std::vector<UsageSnapshot> snapshots(const QList<std::optional<qint64>>& cents)
{
    std::vector<UsageSnapshot> list;
    const QDateTime newest = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);
    for (int i = 0; i < cents.size(); ++i) {
        UsageSnapshot s;
        s.id = QUuid::createUuid();
        s.timestamp = newest.addDays(-30 * i); // newest first, as the history page passes them
        s.apiSpendCents = cents[i];
        list.push_back(s);
    }
    return list;
}
} // namespace

TEST(BillingCycleChart, DomainTicksAndOrder)
{
    EXPECT_DOUBLE_EQ(BillingCycleChartModel(snapshots({5000}), ChartStyle::bar, 12).yMax(), 55.0);
    EXPECT_DOUBLE_EQ(BillingCycleChartModel(snapshots({std::nullopt, 300}), ChartStyle::bar, 12).yMax(), 11.0);
    EXPECT_DOUBLE_EQ(BillingCycleChartModel(snapshots({std::nullopt}), ChartStyle::line, 12).yMax(), 11.0);

    QList<std::optional<qint64>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty << std::optional<qint64>(100 * (i + 1));
    const auto input = snapshots(twenty);
    BillingCycleChartModel model(input, ChartStyle::bar, 12);
    ASSERT_EQ(model.chartData().size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(model.chartData()[size_t(i)].id, input[size_t(11 - i)].id);
    EXPECT_TRUE(BillingCycleChartModel(input, ChartStyle::bar, 0).chartData().empty());

    EXPECT_EQ(BillingCycleChartModel::yLabel(2.5), QStringLiteral("$2"));
    EXPECT_EQ(BillingCycleChartModel(snapshots({5000}), ChartStyle::bar, 12).yTicks(), (QList<double>{0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(BillingCycleChartModel(snapshots({100}), ChartStyle::bar, 12).yTicks(), (QList<double>{0, 2, 4, 6, 8, 10}));
}

TEST(BillingCycleChart, LineAndAreaShareOneCurveThroughEveryPoint)
{
    BillingCycleChartModel model(snapshots({1200, 300, 4000, 900}), ChartStyle::line, 12);
    const QRectF plot(0, 0, 400, 160);
    const QList<QPointF> points = model.points(plot);
    const QPainterPath line = model.linePath(plot);
    const QPainterPath area = model.areaPath(plot);
    ASSERT_EQ(points.size(), 4);
    // Each curve segment ends on a point, and the area starts with the very same curve.
    for (int i = 0; i < line.elementCount(); ++i)
        EXPECT_EQ(QPointF(line.elementAt(i)), QPointF(area.elementAt(i)));
    int onPoint = 0;
    for (int i = 0; i < line.elementCount(); ++i)
        for (const QPointF& p : points)
            onPoint += QLineF(QPointF(line.elementAt(i)), p).length() < 1e-6;
    EXPECT_GE(onPoint, 4);
    // A zero spend lies on the baseline; bars reach it.
    BillingCycleChartModel bars(snapshots({std::nullopt, 500}), ChartStyle::bar, 12);
    EXPECT_DOUBLE_EQ(bars.bars(plot).first().bottom(), plot.bottom());
}

TEST(BillingCycleChart, NothingToPlotShowsTheBillingPlaceholder)
{
    BillingCycleChart chart({}, ChartStyle::bar, 12);
    EXPECT_TRUE(chart.isEmpty());
    auto* symbol = chart.findChild<QLabel*>(QStringLiteral("emptySymbol"));
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->property("symbol").toString(), QStringLiteral("chart.line.uptrend.xyaxis"));
    EXPECT_EQ(chart.findChild<QLabel*>(QStringLiteral("emptyTitle"))->text(), qtTrId("history.empty.billing_title"));
}
