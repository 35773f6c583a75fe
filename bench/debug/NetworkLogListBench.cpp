// The Network Log tab's list with 10,000 captured requests against a plain QListView over a
// QStringListModel of the same URLs, offscreen, in one run: the time from an empty screen to
// the first painted frame (model filled, list shown, first paint done) and the median time of
// one page-down step (scroll and paint). Prints both medians and their ratios.
#include "DebugNetworkLogView.h"
#include "JsonSupport.h"
#include "NetworkLogModel.h"
#include "NetworkLoggerService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 10000;
constexpr QSize kSize(600, 560);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Counts the paints of a viewport.
class PaintProbe : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Every status class, every method colour, errors without a status, long URLs.
NetworkLoggingSession sampleSession()
{
    const char* methods[] = {"GET", "POST", "PUT", "DELETE", "PATCH", "get"};
    const qint64 statuses[] = {101, 200, 204, 301, 304, 400, 404, 429, 500, 503};
    NetworkLoggingSession s;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'765'000'000, Qt::UTC);
    for (int i = 0; i < kEntries; ++i) {
        NetworkRequestLog e;
        e.id = QUuid::createUuid();
        e.timestamp = start.addSecs(i);
        e.method = QString::fromLatin1(methods[i % 6]);
        e.url = QStringLiteral("https://claude.ai/api/organizations/7d3f9a1c-2b4e-4bf9-92f3-577b34da6a3c/usage/%1?starting_on=2026-12-01&limit=%2")
                    .arg(i)
                    .arg(i % 97);
        if (i % 11 == 0)
            e.errorMessage = QStringLiteral("The request timed out.");
        else
            e.statusCode = statuses[i % 10];
        e.duration = (i % 300) / 100.0;
        e.requestBody = QStringLiteral("{\"limit\":20,\"cursor\":\"c%1\"}").arg(i);
        e.responsePreview = QStringLiteral("{\"data\":[],\"has_more\":false}");
        e.fullResponseSize = 1000 + i;
        s.logs << e;
    }
    return s;
}

void settle() { QApplication::processEvents(); }

// Fills, shows and waits for the first paint; returns milliseconds.
template <typename Make>
double firstPaint(Make make)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QListView> view = make();
    PaintProbe probe;
    view->viewport()->installEventFilter(&probe);
    view->resize(kSize);
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->show();
    while (probe.paints == 0)
        QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// Page-down steps from the top, each scrolled and painted; the per-step milliseconds.
std::vector<double> pageDown(QListView& view, int steps)
{
    std::vector<double> out;
    QScrollBar* bar = view.verticalScrollBar();
    for (int i = 0; i < steps && bar->value() < bar->maximum(); ++i) {
        QElapsedTimer t;
        t.start();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view.viewport()->repaint();
        out.push_back(t.nsecsElapsed() / 1e6);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("network_logs.json"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(Json::dumpBytes(nlohmann::json(sampleSession())));
    }
    NetworkLoggerService::Collaborators c;
    c.storagePath = path;
    c.logDebug = [](const QString&) {};
    c.logWarning = [](const QString&) {};
    c.logStorageError = [](const QString&, const QString&) {};
    NetworkLoggerService service(c);
    service.maxLogs = kEntries;
    if (service.session().logs.size() != kEntries)
        return 2;

    const auto ours = [&] {
        auto view = std::make_unique<NetworkLogListView>();
        auto* model = new NetworkLogModel(service, view.get());
        view->setModel(model);
        return std::unique_ptr<QListView>(std::move(view));
    };
    const auto plain = [&] {
        auto view = std::make_unique<QListView>();
        QStringList urls;
        const auto& logs = service.session().logs;
        urls.reserve(logs.size());
        for (auto it = logs.crbegin(); it != logs.crend(); ++it)
            urls << it->url;
        auto* model = new QStringListModel(urls, view.get());
        view->setUniformItemSizes(true);
        view->setModel(model);
        return std::unique_ptr<QListView>(std::move(view));
    };

    // Warm both once (fonts, icons, styles).
    firstPaint(ours);
    firstPaint(plain);
    settle();

    std::vector<double> oursFirst, plainFirst;
    for (int r = 0; r < rounds; ++r) {
        oursFirst.push_back(firstPaint(ours));
        settle();
        plainFirst.push_back(firstPaint(plain));
        settle();
    }

    std::vector<double> oursFrames, plainFrames;
    for (int r = 0; r < 3; ++r) {
        std::unique_ptr<QListView> a = ours();
        a->resize(kSize);
        a->setAttribute(Qt::WA_DontShowOnScreen);
        a->show();
        settle();
        const auto fa = pageDown(*a, 200);
        oursFrames.insert(oursFrames.end(), fa.begin(), fa.end());
        std::unique_ptr<QListView> b = plain();
        b->resize(kSize);
        b->setAttribute(Qt::WA_DontShowOnScreen);
        b->show();
        settle();
        const auto fb = pageDown(*b, 200);
        plainFrames.insert(plainFrames.end(), fb.begin(), fb.end());
    }

    const double of = median(oursFirst), pf = median(plainFirst);
    const double os = median(oursFrames), ps = median(plainFrames);
    std::printf("entries: %d, rounds: %d, page-down steps: %zu / %zu\n", kEntries, rounds, oursFrames.size(), plainFrames.size());
    std::printf("first paint   network log %.2f ms   plain list %.2f ms   ratio %.2f\n", of, pf, of / pf);
    std::printf("page-down     network log %.3f ms   plain list %.3f ms   ratio %.2f\n", os, ps, os / ps);
    return 0;
}
