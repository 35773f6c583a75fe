// Stands in for the application in the store tests: writes keys of its own into the shared
// store file with QSettings, the way the application does, many times over.
//   slne_qsettings_writer FILE ROUNDS              writes as fast as it can
//   slne_qsettings_writer FILE interleave ROUNDS   after each write prints "w" and waits
//                                                  for a line on its input
#include <QCoreApplication>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (std::strcmp(argv[2], "interleave") == 0 && argc > 3) {
        const int rounds = std::atoi(argv[3]);
        char line[16];
        for (int i = 1; i <= rounds; ++i) {
            {
                QSettings settings(path, QSettings::IniFormat);
                settings.setValue(QStringLiteral("appKey"), 100 + i);
                settings.sync();
                if (settings.status() != QSettings::NoError)
                    return 1;
            }
            std::fputs("w\n", stdout);
            std::fflush(stdout);
            if (!std::fgets(line, sizeof line, stdin))
                return 4;
        }
        return 0;
    }
    const int rounds = std::atoi(argv[2]);
    for (int i = 1; i <= rounds; ++i) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("appKey%1").arg(i % 5), i);
        settings.setValue(QStringLiteral("monitorLastSeen"), 1765700000.0 + i);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return 1;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("appDone"), true);
    settings.sync();
    // What the application reads back of the extension's keys.
    return settings.value(QStringLiteral("extensionRunning")).toBool() ? 0 : 3;
}
