#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <functional>

#include "support/WaitUntil.h"

// What a child process did.
struct ChildResult {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    qint64 elapsedMs = 0;
};

inline ChildResult runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& env, int timeoutMs = 20000)
{
    ChildResult result;
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.elapsedMs = timer.elapsed();
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// A home folder of its own for a child process (or for this test process), with the XDG
// folders inside it.
struct TempHome {
    QTemporaryDir dir;

    QString path() const { return dir.path(); }
    QString configDir() const { return dir.path() + QStringLiteral("/.config"); }
    QString dataDir() const { return dir.path() + QStringLiteral("/.local/share"); }
    QString appSupport() const { return dataDir() + QStringLiteral("/Spendlark"); }
    QString appLog() const { return appSupport() + QStringLiteral("/logs/spendlark-app.log"); }
    QString preferencesFile() const { return configDir() + QStringLiteral("/Spendlark/com.spendlark.Proxy.conf"); }
    QString appGroupFile() const { return configDir() + QStringLiteral("/Spendlark/group.com.spendlark.Proxy.conf"); }

    TempHome()
    {
        QDir().mkpath(configDir());
        QDir().mkpath(dataDir());
        QDir().mkpath(dir.path() + QStringLiteral("/.cache"));
        QDir().mkpath(dir.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(dir.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataDir());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path() + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("SPENDLARK_POLICY_FILE"), path() + QStringLiteral("/managed.json"));
        return env;
    }

    // Points this process at the folder (before any shared store is first used).
    void useForThisProcess() const
    {
        const auto env = environment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "SPENDLARK_POLICY_FILE"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
    }

    QByteArray readAppLog() const
    {
        QFile f(appLog());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The English texts built from the sources, as the program loads them.
inline bool installEnglishTexts()
{
    static QTranslator* english = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral("spendlark_en.qm"), QStringLiteral(SL_BUILD_DIR "/share/spendlark/i18n"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        QCoreApplication::installTranslator(t);
        return t;
    }();
    return english != nullptr;
}
