// sl-bench-remove [FILES] [ROUNDS]: builds two identical trees of FILES small files (100 per
// folder, folders two deep) under a temporary folder, deletes one with SafeRemove::removeItem
// and the other with rm -rf, and prints both times and their ratio. Alternates which goes
// first each round; reports the median of the rounds. The goal: ours within 1.5 × rm -rf.
#include "SafeRemove.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

void makeTree(const QString& root, int files)
{
    const int perFolder = 100;
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("%1/d%2/e%3").arg(root).arg(i / (perFolder * 10)).arg((i / perFolder) % 10);
        if (i % perFolder == 0)
            QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/f%1").arg(i));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::write(fd, "x", 1);
            ::close(fd);
        }
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    std::vector<double> ours, rm;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("ours")), b = dir.filePath(QStringLiteral("rm"));
        makeTree(a, files);
        makeTree(b, files);
        ::sync();
        const auto timeOurs = [&] {
            QElapsedTimer t;
            t.start();
            const QString error = SafeRemove::removeItem(a);
            if (!error.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(error));
            ours.push_back(t.nsecsElapsed() / 1e6);
        };
        const auto timeRm = [&] {
            QElapsedTimer t;
            t.start();
            QProcess::execute(QStringLiteral("/bin/rm"), {QStringLiteral("-rf"), b});
            rm.push_back(t.nsecsElapsed() / 1e6);
        };
        if (round % 2 == 0) {
            timeOurs();
            timeRm();
        } else {
            timeRm();
            timeOurs();
        }
        if (QFileInfo::exists(a) || QFileInfo::exists(b))
            std::fprintf(stderr, "a tree was left behind\n");
    }
    const double o = median(ours), r = median(rm);
    std::printf("files %d, rounds %d: SafeRemove %.1f ms, rm -rf %.1f ms, ratio %.2f (goal <= 1.50)\n", files, rounds, o, r, o / r);
    return o <= 1.5 * r ? 0 : 1;
}
