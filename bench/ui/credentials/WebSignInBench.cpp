// The web sign-in sheet's cost over a bare embedded browser: the time from creating the sheet to
// its first cookie check after the loopback page finished loading, against the time a bare
// QWebEngineView on a fresh off-the-record profile takes to finish loading the same page.
// Alternating rounds in one process, median of each, and their ratio (goal: at most 1.2).

#include "ConsoleAuthSheet.h"

#include "http/FakeHTTPServer.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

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
    auto* sheet = new ConsoleAuthSheet(QStringLiteral("Sign in"), url, QStringLiteral("127.0.0.1"), [](const ConsoleCookieResult&) {}, [] {});
    sheet->setAttribute(Qt::WA_DontShowOnScreen);
    sheet->show();
    waitUntil([&] { return sheet->webView()->coordinator()->checks() >= 1; }, std::chrono::seconds(30));
    const double ms = timer.nsecsElapsed() / 1e6;
    delete sheet;
    return ms;
}

double bareRound(const QUrl& url)
{
    QElapsedTimer timer;
    timer.start();
    auto* holder = new QWidget;
    holder->setAttribute(Qt::WA_DontShowOnScreen);
    holder->resize(520, 680);
    auto* profile = new QWebEngineProfile(holder);
    auto* page = new QWebEnginePage(profile, profile);
    auto* view = new QWebEngineView(holder);
    view->setPage(page);
    view->resize(520, 640);
    bool finished = false;
    QObject::connect(page, &QWebEnginePage::loadFinished, holder, [&finished](bool ok) { finished = ok; });
    holder->show();
    page->load(url);
    waitUntil([&] { return finished; }, std::chrono::seconds(30));
    const double ms = timer.nsecsElapsed() / 1e6;
    delete view;
    // The page must go before its profile, which goes with the holder.
    delete page;
    delete holder;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    prepareWebSignIn();
    QApplication app(argc, argv);
    FakeHTTPServer server;
    server.route("GET", "/login",
                 FakeReply::text(200, "<html><head><title>Sign in</title></head><body><h1>Sign in</h1><form><input name=e></form></body></html>")
                     .header("Content-Type", "text/html")
                     .header("Set-Cookie", "sessionKey=bench-key; Path=/"));
    const QUrl url(server.baseURL() + QStringLiteral("/login"));

    // The browser's first start is paid once, before either is timed.
    bareRound(url);
    std::vector<double> sheet, bare;
    for (int i = 0; i < 15; ++i) {
        sheet.push_back(sheetRound(url));
        bare.push_back(bareRound(url));
    }
    const double s = median(sheet), b = median(bare);
    std::printf("sheet open to first cookie check: median %.1f ms (min %.1f, max %.1f)\n", s, *std::min_element(sheet.begin(), sheet.end()),
                *std::max_element(sheet.begin(), sheet.end()));
    std::printf("bare off-the-record view loading: median %.1f ms (min %.1f, max %.1f)\n", b, *std::min_element(bare.begin(), bare.end()),
                *std::max_element(bare.begin(), bare.end()));
    std::printf("ratio %.2f (goal <= 1.2)\n", b > 0 ? s / b : 0.0);
    return 0;
}
