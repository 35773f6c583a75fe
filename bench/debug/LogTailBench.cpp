// Times the Proxy tab's read of the last 20 lines of a 200 MB proxy.log against `tail -n 20`
// on the same file, alternating the two, and prints both medians and their ratio.
#include "ProxyLogTail.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/sl-logtail-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("proxy.log"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block += "2026-12-14T15:10:02.123Z INFO relay host=api.anthropic.com method=POST path=/v1/messages status=200 "
                     "bytes=18234 duration_ms=842 trace=4bf92f3577b34da6a3ce929d0e0e4736 line=" + QByteArray::number(i) + "\n";
        while (f.size() < 200LL * 1000 * 1000)
            f.write(block);
    }
    const QString expected = ProxyLogTail::lastLines(path, 20);

    std::vector<double> ours, tail;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const QString got = ProxyLogTail::lastLines(path, 20);
        ours.push_back(t.nsecsElapsed() / 1e6);
        if (got != expected)
            return 2;

        t.restart();
        QProcess p;
        p.start(QStringLiteral("tail"), {QStringLiteral("-n"), QStringLiteral("20"), path});
        p.waitForFinished();
        const QByteArray out = p.readAllStandardOutput();
        tail.push_back(t.nsecsElapsed() / 1e6);
        if (QString::fromUtf8(out).trimmed() != expected)
            return 3;
    }
    const double a = median(ours), b = median(tail);
    std::printf("log tail of a 200 MB proxy.log, %d rounds\n", rounds);
    std::printf("  ProxyLogTail::lastLines  median %.3f ms\n", a);
    std::printf("  tail -n 20 (process)    median %.3f ms\n", b);
    std::printf("  ratio %.3f (goal: within 2x)\n", a / b);
    return 0;
}
