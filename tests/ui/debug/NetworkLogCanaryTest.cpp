// One secret value, recorded in every place a credential travels and also sitting unmasked in
// a capture file from an earlier build, must show up nowhere: not in the list's data, not on
// screen, not on the clipboard, not in the rewritten file, not in a diagnostics archive.
#include "DebugDashboardView.h"
#include "DebugNetworkLogView.h"
#include "DebugTabBar.h"
#include "DebugTestSupport.h"
#include "JsonSupport.h"
#include "NetworkLogDetailView.h"
#include "NetworkLogModel.h"
#include "NetworkLoggerService.h"
#include "SettingsButton.h"
#include "support/WaitUntil.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

const QString kCanary = QStringLiteral("Qv7canaryZ93xk");

NetworkRequestLog unmaskedEntry(const QString& url, std::optional<QString> body, std::optional<QString> preview,
                                std::optional<QString> error)
{
    NetworkRequestLog e;
    e.id = QUuid::createUuid();
    e.timestamp = QDateTime::fromSecsSinceEpoch(1'699'990'000, Qt::UTC);
    e.url = url;
    e.method = QStringLiteral("POST");
    e.statusCode = 200;
    e.duration = 0.3;
    e.requestBody = std::move(body);
    e.responsePreview = std::move(preview);
    e.fullResponseSize = 512;
    e.errorMessage = std::move(error);
    return e;
}

// Every text a person or an assistive technology can get from a widget tree.
QStringList visibleTexts(QWidget* root)
{
    QStringList out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets << root;
    for (QWidget* w : widgets) {
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        if (auto* t = qobject_cast<QTextEdit*>(w))
            out << t->toPlainText();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->text();
        out << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            out << a->text(QAccessible::Name) << a->text(QAccessible::Value) << a->text(QAccessible::Description);
            for (int i = 0; i < a->childCount(); ++i)
                if (QAccessibleInterface* c = a->child(i))
                    out << c->text(QAccessible::Name) << c->text(QAccessible::Value) << c->text(QAccessible::Description);
        }
    }
    return out;
}

QStringList leaks(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (t.contains(kCanary))
            found << t;
    return found;
}

} // namespace

TEST(NetworkLogCanary, ASecretIsShownStoredCopiedAndCollectedNowhere)
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("network_logs.json"));

    // A capture file from an earlier build that stored what it was given.
    {
        NetworkLoggingSession old;
        old.logs << unmaskedEntry(QStringLiteral("https://claude.ai/api/x?session_key=") + kCanary,
                                  QStringLiteral("{\"password\": \"") + kCanary + QStringLiteral("\"}"),
                                  // Cut in the middle of a JSON body, so it no longer parses.
                                  QStringLiteral("{\"data\": [1, 2], \"sessionKey\": \"") + kCanary + QStringLiteral("\", \"tail\": \"abc"),
                                  QStringLiteral("401: Authorization: Bearer ") + kCanary);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Json::dumpBytes(nlohmann::json(old)));
    }

    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)};
    NetworkLoggerService::Collaborators c;
    c.storagePath = path;
    c.clock = &clock;
    NetworkLoggerService service(c);
    service.startLogging(900);
    service.logRequest(QStringLiteral("https://me:") + kCanary + QStringLiteral("@claude.ai/api/usage?session_key=") + kCanary
                           + QStringLiteral("#access_token=") + kCanary,
                       QStringLiteral("POST"), QByteArray("{\"user\":\"a\",\"password\":\"") + kCanary.toUtf8() + "\"}",
                       QByteArray("Set-Cookie: sessionKey=") + kCanary.toUtf8() + "; Path=/; HttpOnly", 200, 0.4, std::nullopt);
    service.logRequest(QStringLiteral("https://api.anthropic.com/v1/messages"), QStringLiteral("GET"), std::nullopt, std::nullopt,
                       std::nullopt, 1.0,
                       QStringLiteral("Authorization: Bearer ") + kCanary + QStringLiteral(" rejected; key sk-ant-api03-") + kCanary
                           + QStringLiteral("-AAAA invalid"));

    auto alerts = std::make_shared<ScriptedAlerts>();
    auto revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    services.networkLogger = &service;
    services.clock = &clock;
    const QString desktop = root.filePath(QStringLiteral("Desktop"));
    ASSERT_TRUE(QDir().mkpath(desktop));
    services.desktopFolder = [desktop] { return std::optional<QString>(desktop); };
    DiagnosticBundleService::Collaborators bc;
    bc.tools.journalctl = root.filePath(QStringLiteral("absent-journalctl"));
    bc.tools.coredumpctl = root.filePath(QStringLiteral("absent-coredumpctl"));
    bc.workRoot = root.filePath(QStringLiteral("work"));
    DiagnosticBundleService bundles(bc);
    services.collectDiagnostics = [&bundles](const DiagnosticCollectOptions& o) { return bundles.collect(o); };

    // Through the page, as a user gets there.
    DebugDashboardView page(services);
    page.resize(760, 900);
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    QTest::mouseClick(page.findChild<DebugTabBar*>()->item(DebugTab::networkLog), Qt::LeftButton);
    auto* tab = qobject_cast<DebugNetworkLogView*>(page.currentTabView());
    ASSERT_TRUE(tab);
    NetworkLogModel* model = tab->model();
    ASSERT_EQ(model->rowCount(), 3);

    // Every role of every row.
    for (int r = 0; r < model->rowCount(); ++r)
        for (int role = 0; role < NetworkLogModel::LastRole; ++role) {
            const QVariant v = model->index(r).data(role);
            EXPECT_FALSE(v.toString().contains(kCanary)) << "row " << r << " role " << role << ": " << v.toString().toStdString();
        }
    EXPECT_EQ(leaks(visibleTexts(&page)), QStringList());

    // Each row's sheet, on screen and copied.
    for (int r = 0; r < model->rowCount(); ++r) {
        tab->openRow(r);
        NetworkLogDetailView* detail = tab->detail();
        ASSERT_TRUE(detail);
        EXPECT_EQ(leaks(visibleTexts(detail)), QStringList()) << "row " << r;
        const QList<QTextEdit*> boxes = detail->findChildren<QTextEdit*>();
        ASSERT_GE(boxes.size(), 4);
        for (QTextEdit* box : boxes) {
            QGuiApplication::clipboard()->clear();
            box->selectAll();
            box->copy();
            const QString copied = QGuiApplication::clipboard()->text();
            EXPECT_EQ(copied, box->toPlainText());
            EXPECT_FALSE(copied.contains(kCanary)) << copied.toStdString();
        }
    }
    // The masks are really there, not just the value gone.
    EXPECT_TRUE(model->index(2).data(NetworkLogModel::RequestBodyRole).toString().contains(QStringLiteral("<redacted>")));

    // The file was rewritten masked on load, and stays so.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        EXPECT_FALSE(stored.contains(kCanary.toUtf8()));
        EXPECT_EQ(nlohmann::json::parse(stored.toStdString())["logs"].size(), 3u);
    }

    // A diagnostics archive collected from the page.
    QTest::mouseClick(page.findChild<SettingsButton*>(QStringLiteral("collectDiagnosticsButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.model()->isCollectingDiagnostics(); }, 60000));
    ASSERT_FALSE(page.model()->diagnosticsError()) << page.model()->diagnosticsError()->toStdString();
    const QStringList archives = QDir(desktop).entryList(QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    const QString unpacked = root.filePath(QStringLiteral("unpacked"));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), desktop + QLatin1Char('/') + archives[0],
                                          QStringLiteral("-d"), unpacked});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    ASSERT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
    int files = 0;
    for (QDirIterator it(unpacked, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++files;
        EXPECT_FALSE(f.readAll().contains(kCanary.toUtf8())) << f.fileName().toStdString();
    }
    EXPECT_GT(files, 1);
    QThreadPool::globalInstance()->waitForDone();
}
