// The web sign-in sheet with the real sign-in helper: the program starts it when a sheet shows,
// takes the first cookie of the requested host over the channel, and the helper (with its
// browser's own processes) ends whenever the sheet goes, the program's window closes or the
// program quits. A missing or failing helper is reported on the page. None of this test
// program's own code runs a browser.

#include "ConsoleAuthSheet.h"
#include "CredentialTestSupport.h"
#include "PersonalUsageModel.h"
#include "Sheet.h"

#include "support/ProcessExists.h"
#include "ui/VirtualDisplay.h"
#include "websignin/FakeLoginSite.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include <unistd.h>

namespace {

const bool kBrowserFlags = [] {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    return true;
}();

// Every process below `pid` now (the helper's browser processes).
QList<qint64> descendantsOf(qint64 pid)
{
    QMultiHash<qint64, qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            children.insert(rest[1].toLongLong(), child);
    }
    QList<qint64> found;
    QList<qint64> queue{pid};
    while (!queue.isEmpty()) {
        for (qint64 child : children.values(queue.takeFirst())) {
            found << child;
            queue << child;
        }
    }
    return found;
}

bool allGone(const QList<qint64>& pids)
{
    return std::none_of(pids.begin(), pids.end(), [](qint64 pid) { return processExists(pid); });
}

QString canaryFor(const char* name)
{
    return QStringLiteral("sk-ant-sid01-") + QLatin1String(name) + QString::number(::getpid()) + QStringLiteral("-canary");
}

// A program with a sheet over its window (tests/fixtures/websignin/SignInProbe.cpp).
struct Probe {
    QProcess process;
    QByteArray out;

    Probe(const QProcessEnvironment& environment, const QString& url)
    {
        QProcessEnvironment env = environment;
        env.insert(QStringLiteral("SL_PROBE_URL"), url);
        env.insert(QStringLiteral("SL_PROBE_DOMAIN"), FakeLoginSite::cookieDomain());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(SL_WEBSIGNIN_PROBE), {});
    }
    ~Probe()
    {
        process.kill();
        process.waitForFinished();
    }
    QStringList lines()
    {
        out += process.readAllStandardOutput();
        return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The first line that starts with `prefix`, once there is one.
    std::optional<QString> waitForLine(const QString& prefix, int ms = 60000)
    {
        std::optional<QString> found;
        waitUntil([&] {
            for (const QString& line : lines())
                if (line.startsWith(prefix))
                    return bool(found = line);
            return process.state() == QProcess::NotRunning;
        }, ms);
        return found;
    }
    void send(const QByteArray& command)
    {
        process.write(command + '\n');
        process.waitForBytesWritten(5000);
    }
    std::string dump() { return lines().join(QLatin1Char('\n')).toStdString() + "\n" + process.readAllStandardError().toStdString(); }
};

} // namespace

// The site's decoy host sets its own "sessionKey" and hands over to the site, whose form posts
// itself: only the site's cookie comes back, once, and then the helper ends by itself.
TEST(WebSignInSheet, TheHelperHandsBackTheSitesCookieNotTheLookAlikesThenEnds)
{
    const QString canary = canaryFor("sheet");
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addDays(14);
    FakeLoginSite site(canary, expiry);
    QList<ConsoleCookieResult> delivered;
    int cancels = 0;
    auto* sheet = new ConsoleAuthSheet(QStringLiteral("Sign in"), QUrl(site.autoStartURL()), FakeLoginSite::cookieDomain(),
                                       [&](const ConsoleCookieResult& r) { delivered << r; }, [&] { ++cancels; });
    QWidget window;
    Sheet* dialog = ConsoleAuthSheet::present(&window, sheet);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet->embedsPage()) << "offscreen, the page shows in the helper's own window";
    EXPECT_EQ(sheet->noteText(), QStringLiteral("The sign-in page opened in a window of its own."));

    ASSERT_TRUE(waitUntil([&] { return sheet->session()->processId() != 0; }));
    const qint64 helper = sheet->session()->processId();
    // The process id is known from the fork; its command line once it runs the helper.
    QList<QByteArray> arguments;
    ASSERT_TRUE(waitUntil([&] {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(helper));
        if (!commandLine.open(QIODevice::ReadOnly))
            return false;
        arguments = commandLine.readAll().split('\0');
        return !arguments.isEmpty() && arguments[0].endsWith("spendlark-web-signin");
    }));
    EXPECT_EQ(arguments.mid(1, 2), (QList<QByteArray>{"--channel-fd", "3"})) << "the helper is told nothing but where its channel is";

    ASSERT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }, 60000));
    EXPECT_FALSE(site.server.requests("GET", "/start-auto").isEmpty()) << "the decoy host was visited first";
    QTest::qWait(200);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].sessionKey, canary);
    ASSERT_TRUE(delivered[0].expiryDate);
    EXPECT_EQ(delivered[0].expiryDate->toSecsSinceEpoch(), expiry.toSecsSinceEpoch());
    EXPECT_TRUE(waitUntil([&] { return !processExists(helper); })) << "the helper ends once it has handed the key back";

    sheet->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_EQ(cancels, 1) << "Cancel after a delivery still reports";
    EXPECT_TRUE(dialog->isVisible()) << "the sheet never closes itself";
    delete dialog;
}

TEST(WebSignInSheet, ASheetOpenedAndCancelledLeavesNoHelperProcess)
{
    FakeLoginSite site(canaryFor("cancel"), std::nullopt);
    QWidget window;
    QPointer<Sheet> dialog;
    bool cancelled = false;
    auto* sheet = new ConsoleAuthSheet(QStringLiteral("Sign in"), QUrl(site.loginURL()), FakeLoginSite::cookieDomain(),
                                       [](const ConsoleCookieResult&) {}, [&] {
                                           cancelled = true;
                                           dialog->deleteLater(); // as the pages close it
                                       });
    dialog = ConsoleAuthSheet::present(&window, sheet);
    bool shown = false;
    QObject::connect(sheet->session(), &WebSignInSession::shown, sheet, [&] { shown = true; });
    ASSERT_TRUE(waitUntil([&] { return shown && !site.server.requests("GET", "/login").isEmpty(); }, 60000));
    const qint64 helper = sheet->session()->processId();
    QList<qint64> processes = descendantsOf(helper);
    processes << helper;
    EXPECT_GT(processes.size(), 1) << "the helper's browser runs processes of its own";

    dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
    EXPECT_TRUE(waitUntil([&] { return allGone(processes); }, 15000)) << "a helper or browser process outlived its sheet";
}

// The page says so when the helper cannot be started or ends without a key; the sheet goes.
TEST(WebSignInSheet, AMissingOrFailingHelperIsReportedOnThePage)
{
    struct Case {
        const char* name;
        QString helper;
    } cases[] = {
        {"missing", QStringLiteral("/nonexistent/libexec/spendlark/spendlark-web-signin")},
        {"ends at once", QStringLiteral("/bin/false")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CredentialFixture f;
        f.activate();
        CredentialServices s = f.services();
        QPointer<QObject> opened;
        s.presentWebSignIn = [&](const WebSignInRequest& r) -> QObject* {
            auto* sheet = new ConsoleAuthSheet(r.title, r.site.loginURL, r.site.cookieDomain, r.onSuccess, r.onCancel, nullptr,
                                               r.onFailure, c.helper);
            return opened = ConsoleAuthSheet::present(r.window, sheet);
        };
        PersonalUsageModel page(s);
        page.appear();
        page.beginSignIn();
        ASSERT_TRUE(waitUntil([&] { return page.wizardState().validationState.isError(); }, 20000));
        EXPECT_EQ(page.wizardState().validationState.message, ConsoleAuthSheet::failureText());
        EXPECT_EQ(page.wizardState().validationState.message,
                  QStringLiteral("The sign-in window couldn't start. Paste your session key instead."));
        EXPECT_FALSE(page.wizardState().showingAuthSheet);
        EXPECT_TRUE(waitUntil([&] { return opened.isNull(); })) << "the sheet closes";
    }
}

// Closing the window that holds an open sheet (the wizard, the settings window), or quitting the
// program with it open, ends the helper and its browser; the program itself ends cleanly.
TEST(WebSignInSheet, ClosingTheWindowOrQuittingWithASheetOpenEndsTheHelper)
{
    FakeLoginSite site(canaryFor("quit"), std::nullopt);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QByteArray command : {"close", "quit"}) {
        SCOPED_TRACE(command.constData());
        Probe probe(env, site.loginURL());
        const auto helperLine = probe.waitForLine(QStringLiteral("helper "));
        ASSERT_TRUE(helperLine) << probe.dump();
        const qint64 helper = helperLine->mid(7).toLongLong();
        ASSERT_GT(helper, 0);
        QList<qint64> processes = descendantsOf(helper);
        processes << helper;
        probe.send(command);
        if (command == "quit") {
            ASSERT_TRUE(probe.process.waitForFinished(20000));
            EXPECT_EQ(probe.process.exitStatus(), QProcess::NormalExit) << probe.dump();
            EXPECT_EQ(probe.process.exitCode(), 0);
        } else {
            ASSERT_TRUE(probe.waitForLine(QStringLiteral("closed"))) << probe.dump();
        }
        EXPECT_TRUE(waitUntil([&] { return allGone(processes); }, 15000)) << "a helper or browser process outlived the window";
        if (command == "close") {
            EXPECT_EQ(probe.process.state(), QProcess::Running) << "the program lives on";
            EXPECT_FALSE(probe.lines().join(QLatin1Char('\n')).contains(QStringLiteral("failed"))) << "closing is no failure";
        }
    }
}

// On an X11 display the page lives inside the sheet and the keyboard reaches it: a click into
// the page and typed text fill the site's form, and the key comes back.
TEST(WebSignInSheet, OnAnXDisplayThePageShowsInsideTheSheetAndTakesTypedKeys)
{
    VirtualDisplay x;
    ASSERT_FALSE(x.display.isEmpty());
    const QString canary = canaryFor("typed");
    FakeLoginSite site(canary, std::nullopt);
    site.typed = QStringLiteral("typed%1@example.com").arg(::getpid());
    Probe probe(x.environment(), site.typedLoginURL());
    const auto shown = probe.waitForLine(QStringLiteral("shown "));
    ASSERT_TRUE(shown) << probe.dump();
    EXPECT_EQ(*shown, QStringLiteral("shown embedded=1"));
    const auto body = probe.waitForLine(QStringLiteral("body "));
    ASSERT_TRUE(body);
    const QStringList box = body->split(QLatin1Char(' '));
    ASSERT_EQ(box.size(), 5);
    // The page has loaded and its field took the focus it asks for.
    ASSERT_TRUE(waitUntil([&] { return !site.server.requests("GET", "/typed-focused").isEmpty(); }, 60000)) << probe.dump();

    const int cx = box[1].toInt() + box[3].toInt() / 2;
    const int cy = box[2].toInt() + 60;
    // Clicks into the field until the page sees a click: then its window holds the keyboard. On
    // a display without a window manager the first press only gives the window the focus.
    auto pressed = [&] { return !site.server.requests("GET", "/typed-pressed").isEmpty(); };
    for (QDeadlineTimer deadline(60000); !pressed() && !deadline.hasExpired();) {
        EXPECT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(cx), QString::number(cy), QStringLiteral("click"), QStringLiteral("1")}));
        waitUntil(pressed, 2000);
    }
    ASSERT_TRUE(pressed()) << "the page never saw a click\n" << probe.dump();
    // The pointer leaves the page: the keys still go to it, as the sheet holds the focus for it.
    EXPECT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(cx), QString::number(box[2].toInt() - 15)}));
    EXPECT_TRUE(x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), site.typed}));
    x.key(QStringLiteral("Return"));
    const auto cookie = probe.waitForLine(QStringLiteral("cookie "), 30000);
    ASSERT_TRUE(cookie) << probe.dump();
    EXPECT_EQ(*cookie, QStringLiteral("cookie ") + canary);
}
