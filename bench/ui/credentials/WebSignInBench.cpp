// The web sign-in sheet's cost over a bare embedded browser, both started afresh as a process:
// the time from opening the sheet to its first cookie (the sign-in helper's start, its browser
// loading the loopback page, the cookie check and the hand-back over the channel), against the
// time from starting a bare QWebEngineView program on a fresh off-the-record profile until it
// sees the same page finished with its cookie. Alternating rounds in one run, median of each,
// and their ratio (goal: at most 1.2).

#include "ConsoleAuthSheet.h"

#include "http/FakeHTTPServer.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double sheetRound(const QUrl& url)
{
    QElapsedTimer timer;
    timer.start();
    bool delivered = false;
    auto* sheet = new ConsoleAuthSheet(QStringLiteral("Sign in"), url, QStringLiteral("127.0.0.1"),
                                       [&delivered](const ConsoleCookieResult&) { delivered = true; }, [] {});
    sheet->setAttribute(Qt::WA_DontShowOnScreen);
    sheet->show();
    waitUntil([&] { return delivered; }, std::chrono::seconds(60));
    const double ms = delivered ? timer.nsecsElapsed() / 1e6 : -1;
    const qint64 pid = sheet->session()->processId();
    delete sheet;
    // Not timed: the helper ends by itself once the sheet is gone.
    waitUntil([pid] { return pid == 0 || !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }, std::chrono::seconds(10));
    return ms;
}

double bareRound(const QString& program, const QUrl& url)
{
    QElapsedTimer timer;
    timer.start();
    QProcess bare;
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(program, {url.toString()});
    const bool seen = waitUntil([&] { return bare.canReadLine() || bare.state() == QProcess::NotRunning; }, std::chrono::seconds(60))
                      && bare.readLine().startsWith("cookie");
    const double ms = seen ? timer.nsecsElapsed() / 1e6 : -1;
    bare.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FakeHTTPServer server;
    server.route("GET", "/login",
                 FakeReply::text(200, "<html><head><title>Sign in</title></head><body><h1>Sign in</h1><form><input name=e></form></body></html>")
                     .header("Content-Type", "text/html")
                     .header("Set-Cookie", "sessionKey=bench-key; Path=/"));
    const QUrl url(server.baseURL() + QStringLiteral("/login"));
    const QString bareProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/sl-bench-bare-webview");
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    // Disk caches warm for both before either is timed.
    sheetRound(url);
    bareRound(bareProgram, url);
    std::vector<double> sheet, bare;
    for (int i = 0; i < rounds; ++i) {
        sheet.push_back(sheetRound(url));
        bare.push_back(bareRound(bareProgram, url));
        if (sheet.back() < 0 || bare.back() < 0) {
            std::fprintf(stderr, "round %d: no cookie (sheet %.1f, bare %.1f)\n", i, sheet.back(), bare.back());
            return 1;
        }
    }
    const double s = median(sheet), b = median(bare);
    std::printf("sheet open to first cookie (helper started): median %.1f ms (min %.1f, max %.1f)\n", s,
                *std::min_element(sheet.begin(), sheet.end()), *std::max_element(sheet.begin(), sheet.end()));
    std::printf("bare QWebEngineView program to its cookie:  median %.1f ms (min %.1f, max %.1f)\n", b,
                *std::min_element(bare.begin(), bare.end()), *std::max_element(bare.begin(), bare.end()));
    std::printf("ratio %.2f (goal <= 1.2)\n", b > 0 ? s / b : 0.0);
    return 0;
}
