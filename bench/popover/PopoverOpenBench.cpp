// How long the popover takes to open on a real tray: from an XTest click on the tray icon to
// the end of the popover's first paint, on one monotonic clock, in the running hub. The fullest
// popover (ten profiles, every dashboard row, Console 40 keys x 6 models over 31 days, ChatGPT,
// five vendors, 20 API keys) against the same host showing an empty 280-wide widget, in one run.
// Run through bench/popover/run.sh (Xvfb, trayer, a private session bus and HOME).

#include "DashboardWidgets.h"
#include "MenuBarComposition.h"
#include "MenuBarManager.h"
#include "PopoverContentView.h"
#include "PopoverHost.h"
#include "TrayHost.h"

#include "Clock.h"
#include "InMemoryPreferenceStore.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QElapsedTimer>
#include <QImage>
#include <QTranslator>
#include <QWindow>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock_ = std::chrono::steady_clock;

// XTest through the system's libraries, loaded at run time (no development headers needed).
struct XTest {
    using OpenDisplay = void* (*)(const char*);
    using Flush = int (*)(void*);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned int, int, unsigned long);
    void* display = nullptr;
    Flush flush = nullptr;
    FakeMotion motion = nullptr;
    FakeButton button = nullptr;

    bool load()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return false;
        auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
        button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
        display = open && flush && motion && button ? open(nullptr) : nullptr;
        return display != nullptr;
    }
    void click(const QPoint& at)
    {
        motion(display, -1, at.x(), at.y(), 0);
        button(display, 1, 1, 0);
        button(display, 1, 0, 0);
        flush(display);
    }
};

// Ends the measurement after the popover's window has handled the event that painted it.
// The bench draws no certificate badge.
class HealthyCert final : public CertHealthSource
{
public:
    bool isHealthy() const override { return true; }
    MenuBarBadgeState badgeState() const override { return MenuBarBadgeState::none; }
    void refresh() override {}
};

class FirstPaint : public QObject
{
public:
    QPointer<QWidget> popup;
    bool armed = false;
    bool painted = false;
    Clock_::time_point paintedAt;
    // Where the time went: the content factory's start and end, the start of the painting event.
    Clock_::time_point builtFrom, builtTo, paintFrom;
    QString frameFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!armed || !popup || watched != popup->windowHandle())
            return false;
        if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest)
            return false;
        m_inside = true;
        m_sawPaint = false;
        const auto from = Clock_::now();
        watched->event(event);
        m_inside = false;
        if (m_sawPaint && popup->isVisible()) {
            painted = true;
            armed = false;
            paintedAt = Clock_::now();
            paintFrom = from;
            if (!frameFile.isEmpty()) {
                // The first frame as painted, for a look (SL_BENCH_FRAME).
                popup->screen()->grabWindow(popup->winId()).save(frameFile);
                frameFile.clear();
            }
        }
        return true;
    }

public:
    // Paint events of the popup's widgets while its window event is handled.
    class PaintSpy : public QObject
    {
    public:
        explicit PaintSpy(FirstPaint& owner) : m_owner(owner) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (m_owner.m_inside && event->type() == QEvent::Paint)
                m_owner.m_sawPaint = true;
            return false;
        }

    private:
        FirstPaint& m_owner;
    };

private:
    bool m_inside = false;
    bool m_sawPaint = false;
};

const ManualClock& benchClock()
{
    static const ManualClock clock(QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::UTC));
    return clock;
}

QDateTime in(double seconds) { return benchClock().now().addSecs(qint64(seconds)); }

PopoverInputs fullest()
{
    PopoverInputs in_;
    in_.now = benchClock().now();
    for (int i = 0; i < 10; ++i) {
        Profile p(QStringLiteral("Profile %1").arg(i + 1), in(-86400));
        p.claudeSessionKey = QStringLiteral("sk-ant-sid01-bench");
        p.organizationId = QStringLiteral("org-bench");
        p.hasCliAccount = i % 2 == 0;
        in_.profiles << p;
    }
    OpenAIUsage ai;
    ai.planType = QStringLiteral("plus");
    ai.credits = OpenAIUsage::Credits{12.34, true, false, false};
    ai.rateLimit = OpenAIUsage::RateLimit{};
    ai.rateLimit->primaryWindow = OpenAIUsage::Window{44, 18000, std::nullopt, double(in(3600).toSecsSinceEpoch())};
    ai.rateLimit->secondaryWindow = OpenAIUsage::Window{17, 604800, std::nullopt, double(in(5 * 86400).toSecsSinceEpoch())};
    in_.profiles[0].openAIUsage = ai;
    in_.activeProfile = in_.profiles[0];

    ClaudeUsage& u = in_.usage;
    u.hasSessionLimits = true;
    u.sessionPercentage = 62;
    u.sessionTokensUsed = 1;
    u.sessionResetTime = in(2 * 3600);
    u.hasWeeklyLimits = true;
    u.weeklyPercentage = 35;
    u.weeklyResetTime = in(4 * 86400);
    u.opusWeeklyTokensUsed = 10;
    u.opusWeeklyPercentage = 12;
    u.sonnetWeeklyTokensUsed = 10;
    u.sonnetWeeklyPercentage = 81;
    u.sonnetWeeklyResetTime = in(4 * 86400);
    u.orgCostUsed = 123456.0;
    u.orgCostLimit = 200000.0;
    u.overageBalance = 1250.0;
    u.overageBalanceCurrency = QStringLiteral("usd");
    u.costUsed = 4500.0;
    u.costLimit = 10000.0;

    APIUsage console{2500, in(5 * 86400), 7500, QStringLiteral("USD"), 184233.0};
    std::vector<APICostSource> sources;
    for (int k = 0; k < 40; ++k) {
        std::map<QString, double> models;
        for (int m = 0; m < 6; ++m)
            models[QStringLiteral("claude-model-%1").arg(m)] = 100.0 * (m + 1) + k;
        sources.push_back({QStringLiteral("k%1").arg(k), QStringLiteral("key-%1").arg(k), APICostSourceType::api, 4000.0 - k, models});
    }
    console.costBySource = sources;
    std::map<QString, double> daily;
    for (int d = 1; d <= 31; ++d)
        daily[QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0'))] = 1000.0 + 900.0 * ((d * 7) % 11);
    console.dailyCostCents = daily;
    in_.apiUsage = console;

    LocalSpendUsage local = LocalSpendUsage::empty();
    local.totalRequests = 30;
    for (int k = 0; k < 20; ++k)
        local.activeKeys.push_back({QStringLiteral("sk-ant-api03-key%1").arg(k), QStringLiteral("anthropic")});
    in_.localSpend = local;
    SubscriptionMonthlySpend month{48.2, 1312, 1500000, 240000, 9000000};
    month.models = {{"claude-sonnet-4", 1100, 1200000, 200000, 8000000, 40.1}, {"claude-haiku", 212, 300000, 40000, 1000000, 8.1}};
    in_.subscriptionSpend = month;
    ApiKeyMonthlySpend keys{31.5, 240, {}};
    for (int k = 0; k < 20; ++k)
        keys.keys.push_back({QStringLiteral("sk-ant-api03-key%1").arg(k), 20.0 - k * 0.5, 12});
    in_.apiKeyMonthlySpend = keys;
    const QStringList vendors = {QStringLiteral("anthropic"), QStringLiteral("google"), QStringLiteral("openai"), QStringLiteral("mistral"),
                                 QStringLiteral("cohere")};
    for (int v = 0; v < vendors.size(); ++v)
        in_.vendorSpends.push_back(VendorSpend{Vendor::fromRawValue(vendors[v]), QStringLiteral("Today"), 2.25 - v * 0.3, 5, 40000, 9000, 0,
                                               {{QStringLiteral("model-a"), 5, 40000, 9000, 0, 2.25 - v * 0.3}}});
    in_.status.indicator = ClaudeStatus::StatusIndicator::minor;
    in_.spendLarkStatus.indicator = SpendlarkStatus::StatusIndicator::operational;
    in_.lastStatusCheckTime = in(-75);
    in_.lastSuccessfulRefreshTime = in(-30);
    in_.certHealth = CertHealth::missing;
    in_.capture = {true, true, true, false, false, true};
    in_.profilesFlag = true;
    return in_;
}

InMemoryPreferenceStore& flagsOn()
{
    static InMemoryPreferenceStore* p = [] {
        auto* s = new InMemoryPreferenceStore;
        for (const char* key : {"app.ui.dailySpend.enabled", "app.ui.bypass.enabled", "app.ui.profiles.enabled"})
            s->setForced(QString::fromLatin1(key), true);
        return s;
    }();
    return *p;
}

void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Figures {
    double first = 0, median = 0, p95 = 0;
    int missed = 0;
    // Medians of the phases: click to the factory, the factory, factory to painting, painting.
    double toBuild = 0, build = 0, toPaint = 0, paint = 0;
};

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msBetween(Clock_::time_point a, Clock_::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

Figures measure(MenuBarManager& hub, XTest& xtest, const QPoint& icon, FirstPaint& firstPaint, int opens)
{
    auto* host = static_cast<PopoverHost*>(hub.windows());
    std::vector<double> times, toBuild, build, toPaint, paint;
    Figures f;
    for (int i = 0; i <= opens; ++i) {
        firstPaint.popup = host->popover();
        firstPaint.painted = false;
        firstPaint.armed = true;
        const auto start = Clock_::now();
        xtest.click(icon);
        QElapsedTimer guard;
        guard.start();
        while (!firstPaint.painted && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        firstPaint.armed = false;
        if (!firstPaint.painted) {
            ++f.missed;
            if (qEnvironmentVariableIsSet("SL_BENCH_DEBUG"))
                std::fprintf(stderr, "missed: popup %p visible %d handle %p\n", static_cast<void*>(host->popover()),
                             host->popover() ? int(host->popover()->isVisible()) : -1,
                             host->popover() ? static_cast<void*>(host->popover()->windowHandle()) : nullptr);
        } else {
            const double ms = msBetween(start, firstPaint.paintedAt);
            if (i == 0) {
                f.first = ms;
            } else {
                times.push_back(ms);
                toBuild.push_back(msBetween(start, firstPaint.builtFrom));
                build.push_back(msBetween(firstPaint.builtFrom, firstPaint.builtTo));
                toPaint.push_back(msBetween(firstPaint.builtTo, firstPaint.paintFrom));
                paint.push_back(msBetween(firstPaint.paintFrom, firstPaint.paintedAt));
            }
        }
        hub.closePopover();
        pump(450);
    }
    f.toBuild = medianOf(toBuild);
    f.build = medianOf(build);
    f.toPaint = medianOf(toPaint);
    f.paint = medianOf(paint);
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        f.median = times[times.size() / 2];
        f.p95 = times[std::min(times.size() - 1, size_t(std::ceil(times.size() * 0.95)) - 1)];
    }
    return f;
}

// The popover's sources over a fixed world, with the flags on and the benchmark's clock.
PopoverViewModel::Sources worldSources(const PopoverInputs& world)
{
    PopoverViewModel::Sources s;
    s.clock = &benchClock();
    s.preferences = &flagsOn();
    s.inputs = [world] { return world; };
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's English texts, as it loads them.
    QTranslator english;
    if (english.load(QStringLiteral("spendlark_en"), QCoreApplication::applicationDirPath() + QStringLiteral("/../share/spendlark/i18n")))
        QCoreApplication::installTranslator(&english);
    const int opens = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    if (argc > 2 && QByteArray(argv[2]) == "--build-only") {
        // Where the time goes, without a tray: building, laying out and rendering the content.
        const PopoverInputs world = fullest();
        for (int i = 0; i < opens; ++i) {
            QElapsedTimer t;
            t.start();
            auto* model = new PopoverViewModel(worldSources(world), {}, {});
            const qint64 vm = t.nsecsElapsed();
            auto* view = new PopoverContentView(model);
            const qint64 built = t.nsecsElapsed();
            view->adjustSize();
            const qint64 laid = t.nsecsElapsed();
            QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
            view->render(&image);
            const qint64 painted = t.nsecsElapsed();
            std::printf("model %.1f build %.1f layout %.1f paint %.1f ms\n", vm / 1e6, (built - vm) / 1e6, (laid - built) / 1e6,
                        (painted - laid) / 1e6);
            delete view;
            t.restart();
            const PopoverState state = evaluatePopover(world);
            DashboardContext c = DashboardContext::system();
            c.clock = &benchClock();
            c.preferences = &flagsOn();
            auto* dash = new SmartUsageDashboard(state.dashboard, c);
            std::printf("  dashboard alone %.1f ms\n", t.nsecsElapsed() / 1e6);
            delete dash;
        }
        return 0;
    }
    if (argc > 2 && QByteArray(argv[2]) == "--window-only") {
        // The host's side of an opening without a tray (any platform, offscreen too): the popup
        // gets fresh content, is sized, shown and painted, then closed.
        const PopoverInputs world = fullest();
        PopoverWindow popup;
        std::vector<double> times;
        for (int i = 0; i < opens; ++i) {
            QElapsedTimer t;
            t.start();
            popup.setContent(new PopoverContentView(new PopoverViewModel(worldSources(world), {}, {})));
            const qint64 built = t.nsecsElapsed();
            QSize size = popup.sizeHint();
            size.setHeight(std::min(size.height(), 1000));
            popup.resize(size);
            popup.show();
            const qint64 shown = t.nsecsElapsed();
            // What the popup's event loop does before its first paint (its layout requests).
            QCoreApplication::processEvents();
            QImage image(popup.size(), QImage::Format_ARGB32_Premultiplied);
            popup.render(&image);
            const qint64 painted = t.nsecsElapsed();
            if (i == 0 && qEnvironmentVariableIsSet("SL_BENCH_IMAGE"))
                image.save(qEnvironmentVariable("SL_BENCH_IMAGE"));
            QCoreApplication::processEvents();
            popup.hide();
            std::printf("build %.1f show %.1f paint %.1f ms, %dx%d\n", built / 1e6, (shown - built) / 1e6, (painted - shown) / 1e6,
                        popup.width(), popup.height());
            times.push_back(painted / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("median %.1f ms\n", times[times.size() / 2]);
        return 0;
    }
    XTest xtest;
    if (!xtest.load()) {
        std::fprintf(stderr, "bench_popover: no X display with XTest\n");
        return 2;
    }
    HealthyCert certHealth;
    // What the opens build: the empty content first, then the fullest dashboard.
    PopoverContentFactory content;
    std::unique_ptr<MenuBarManager> hub = makeMenuBarManager(
        MenuBarManager::Services::standard(certHealth),
        [&content](MenuBarManager& m, std::function<void()> onRefresh, std::function<void()> onPreferences) {
            return content(m, std::move(onRefresh), std::move(onPreferences));
        });
    hub->setup();
    // The icon's place once it has docked.
    QRect icon;
    QElapsedTimer wait;
    wait.start();
    // Docked: the tray has placed it somewhere other than the origin.
    while ((icon.isEmpty() || icon.topLeft() == QPoint(0, 0)) && wait.elapsed() < 20000) {
        pump(50);
        if (auto* item = qobject_cast<TrayItem*>(hub->statusBarUIManager() ? hub->statusBarUIManager()->primaryButton() : nullptr))
            icon = item->geometry();
    }
    if (icon.isEmpty() || icon.topLeft() == QPoint(0, 0)) {
        std::fprintf(stderr, "bench_popover: the tray icon never docked\n");
        return 2;
    }
    pump(1000);
    if (qEnvironmentVariableIsSet("SL_BENCH_DEBUG"))
        std::fprintf(stderr, "icon %d,%d %dx%d\n", icon.x(), icon.y(), icon.width(), icon.height());

    FirstPaint firstPaint;
    FirstPaint::PaintSpy spy(firstPaint);
    app.installEventFilter(&firstPaint);
    app.installEventFilter(&spy);

    const PopoverInputs world = fullest();
    content = [&firstPaint](MenuBarManager&, std::function<void()>, std::function<void()>) {
        firstPaint.builtFrom = Clock_::now();
        auto* empty = new QWidget;
        empty->setFixedSize(PopoverContentView::contentWidth, 1);
        firstPaint.builtTo = Clock_::now();
        return empty;
    };
    const Figures baseline = measure(*hub, xtest, icon.center(), firstPaint, opens);

    content = [world, &firstPaint](MenuBarManager& hub, std::function<void()> onRefresh, std::function<void()> onPreferences) {
        firstPaint.builtFrom = Clock_::now();
        PopoverViewModel::Sources s = worldSources(world);
        // The hub's profile manager, as in the program: the dashboard follows its options.
        s.profiles = &hub.profileManager();
        s.claudeStatusPageURL = QStringLiteral("https://status.anthropic.com");
        s.spendLarkStatusPageURL = QStringLiteral("https://status.spendlark.com");
        auto* view = new PopoverContentView(new PopoverViewModel(std::move(s), std::move(onRefresh), std::move(onPreferences)));
        firstPaint.builtTo = Clock_::now();
        return view;
    };
    firstPaint.frameFile = qEnvironmentVariable("SL_BENCH_FRAME");
    const Figures full = measure(*hub, xtest, icon.center(), firstPaint, opens);

    std::printf("popover open, click to first paint, %d opens (ms)\n", opens);
    std::printf("%-10s %8s %8s %8s %7s\n", "content", "first", "median", "p95", "missed");
    std::printf("%-10s %8.1f %8.1f %8.1f %7d\n", "empty", baseline.first, baseline.median, baseline.p95, baseline.missed);
    std::printf("%-10s %8.1f %8.1f %8.1f %7d\n", "fullest", full.first, full.median, full.p95, full.missed);
    std::printf("phase medians (ms): click to build, build, build to painting, painting\n");
    std::printf("%-10s %8.1f %8.1f %8.1f %8.1f\n", "empty", baseline.toBuild, baseline.build, baseline.toPaint, baseline.paint);
    std::printf("%-10s %8.1f %8.1f %8.1f %8.1f\n", "fullest", full.toBuild, full.build, full.toPaint, full.paint);
    std::printf("median ratio %.2f (goal <= 1.5, and fullest median < 50 ms)\n", baseline.median > 0 ? full.median / baseline.median : 0.0);
    hub->cleanup();
    return 0;
}
