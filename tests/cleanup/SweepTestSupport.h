#pragma once

#include "ReconcileAction.h"

#include "coro/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const ReconcileActionStatus& s, std::ostream* os) { *os << s.caseText().toStdString(); }

// A temporary home with the XDG folders under it, put in the environment for the test.
class SandboxHome
{
public:
    SandboxHome()
    {
        m_saved = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CACHE_HOME")};
        qputenv("HOME", home().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home() + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (home() + "/.local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", (home() + "/.cache").toUtf8());
    }
    ~SandboxHome()
    {
        qputenv("HOME", m_saved[0]);
        qputenv("XDG_CONFIG_HOME", m_saved[1]);
        qputenv("XDG_DATA_HOME", m_saved[2]);
        qputenv("XDG_CACHE_HOME", m_saved[3]);
    }
    QString home() const { return m_dir.path() + "/home"; }
    QString outside() const { return m_dir.path() + "/outside"; }

    // Writes a file (and its folders) under the home.
    QString write(const QString& relative, const QByteArray& bytes = "x") const { return writeAt(home() + '/' + relative, bytes); }
    static QString writeAt(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A canary tree outside the home: two files in nested folders.
    QString canary() const
    {
        writeAt(outside() + "/canary/a.txt", "keep");
        writeAt(outside() + "/canary/deep/b.txt", "keep");
        return outside() + "/canary";
    }
    bool canaryIntact() const
    {
        return read(outside() + "/canary/a.txt") == "keep" && read(outside() + "/canary/deep/b.txt") == "keep";
    }

private:
    QTemporaryDir m_dir;
    QList<QByteArray> m_saved;
};

inline QList<PendingReconcileAction> detectAll(ReconcileSweep& sweep) { return *awaitTask(sweep.detect()).value; }

inline QStringList descriptionsOf(const QList<PendingReconcileAction>& actions)
{
    QStringList out;
    for (const auto& a : actions)
        out << a.description;
    return out;
}

inline ReconcileActionStatus resolveNow(const PendingReconcileAction& action) { return *awaitTask(action.resolve()).value; }
