// The Network Log tab over its own capture service on a temporary file and a fixed clock.

#include "NetworkLogShots.h"

#include "AlertSheetDisplay.h"
#include "Backdrop.h"
#include "DebugDashboardView.h"
#include "DebugNetworkLogView.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "NetworkLogDetailView.h"
#include "NetworkLoggerService.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 12, 14), QTime(15, 4, 5));

// One capture service per shot, kept for the widgets made over it.
struct Capture {
    QTemporaryDir dir;
    ManualClock clock{kNow};
    std::unique_ptr<NetworkLoggerService> service;
    DebugServices services;

    Capture()
    {
        NetworkLoggerService::Collaborators c;
        c.storagePath = dir.filePath(QStringLiteral("network_logs.json"));
        c.clock = &clock;
        c.logDebug = [](const QString&) {};
        c.logWarning = [](const QString&) {};
        c.logStorageError = [](const QString&, const QString&) {};
        service = std::make_unique<NetworkLoggerService>(c);
        services = DebugServices::standard();
        services.alerts = std::make_shared<AlertSheetDisplay>();
        services.networkLogger = service.get();
        services.clock = &clock;
    }
};

Capture& capture()
{
    static std::vector<std::unique_ptr<Capture>> all;
    all.push_back(std::make_unique<Capture>());
    return *all.back();
}

struct Sample {
    const char* method;
    const char* url;
    std::optional<qint64> status;
    double duration;
    const char* error;
};

const Sample kSamples[] = {
    {"GET", "https://claude.ai/api/organizations/7d3f9a1c-2b4e-4bf9-92f3-577b34da6a3c/usage", 200, 0.42, nullptr},
    {"POST", "https://api.anthropic.com/v1/messages", 429, 1.31, nullptr},
    {"GET", "https://console.anthropic.com/api/organizations/7d3f9a1c-2b4e-4bf9-92f3-577b34da6a3c/usage_cost?starting_on=2026-12-01&ending_before=2026-12-15&group_by=workspace_id",
     200, 0.87, nullptr},
    {"DELETE", "https://claude.ai/api/auth/session", 503, 2.05, nullptr},
    {"PATCH", "https://claude.ai/api/account/settings", 302, 0.12, nullptr},
    {"GET", "https://claude.ai/api/bootstrap", std::nullopt, 30.0, "The request timed out."},
};

void fill(Capture& c, int rows)
{
    c.service->startLogging(900);
    c.service->maxLogs = 500;
    for (int i = 0; i < rows; ++i) {
        const Sample& s = kSamples[i % std::size(kSamples)];
        c.service->logRequest(QString::fromLatin1(s.url), QString::fromLatin1(s.method), QByteArray("{\"limit\":20}"),
                              QByteArray("{\"data\":[],\"has_more\":false}"), s.status, s.duration,
                              s.error ? std::optional(QString::fromLatin1(s.error)) : std::nullopt);
        c.clock.advance(std::chrono::milliseconds(rows > 100 ? 50 : 2300));
    }
}

QWidget* panel(int rows, bool capturing)
{
    Capture& c = capture();
    if (capturing || rows)
        fill(c, rows);
    if (!capturing)
        c.service->stopLogging();
    else
        c.clock.advance(std::chrono::seconds(133));
    auto* v = new DebugNetworkLogView(c.services);
    return new Backdrop(v, 640);
}

// The tab where a user meets it: on the Debug Tools page, as wide as the settings window shows
// it (the window's 720 less its 190-wide sidebar).
QWidget* onPage()
{
    Capture& c = capture();
    fill(c, 3);
    auto* p = new DebugDashboardView(c.services);
    p->setAttribute(Qt::WA_DontShowOnScreen);
    p->show();
    p->model()->setSelectedTab(DebugTab::networkLog);
    QCoreApplication::processEvents();
    p->setFixedSize(530, 1100);
    return p;
}

QWidget* detail(bool full)
{
    NetworkRequestLog log;
    log.id = QUuid::createUuid();
    log.timestamp = kNow;
    log.url = QStringLiteral("https://claude.ai/api/organizations/7d3f9a1c-2b4e-4bf9-92f3-577b34da6a3c/usage?session_key=%3Credacted%3E");
    log.method = QStringLiteral("GET");
    if (full) {
        log.method = QStringLiteral("POST");
        log.statusCode = 401;
        log.duration = 0.842;
        log.requestBody = QStringLiteral("{\"model\":\"claude-sonnet\",\"max_tokens\":1024,\"messages\":[{\"role\":\"user\",\"content\":\"Summarise the usage for this billing cycle.\"}],\"password\":\"<redacted>\"}");
        log.responsePreview = QStringLiteral("{\"type\":\"error\",\"error\":{\"type\":\"authentication_error\",\"message\":\"invalid x-api-key\"}}");
        log.fullResponseSize = 18234;
        log.errorMessage = QStringLiteral("HTTP 401: Authorization: Bearer <redacted> was rejected");
    }
    auto* d = new NetworkLogDetailView(log);
    auto* frame = new QWidget;
    frame->setFixedSize(600, 500);
    auto* l = new QVBoxLayout(frame);
    l->setContentsMargins(0, 0, 0, 0);
    d->setParent(frame);
    l->addWidget(d);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, Materials::detail());
    frame->setPalette(p);
    return frame;
}

} // namespace

std::vector<GalleryShot> networkLogShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* state, std::function<QWidget*()> make) {
        shots.push_back({QStringLiteral("debug-network-log"), QString::fromLatin1(state), std::move(make)});
    };
    add("idle", [] { return panel(0, false); });
    add("capturing", [] { return panel(0, true); });
    add("rows-3", [] { return panel(3, true); });
    add("rows-500", [] { return panel(500, true); });
    add("on-page", [] { return onPage(); });
    add("detail-full", [] { return detail(true); });
    add("detail-minimal", [] { return detail(false); });
    return shots;
}
