#pragma once

#include "DebugLog.h"
#include "DebugServices.h"
#include "ErrorPresenter.h"
#include "FileRevealer.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Records the alerts and confirmations shown and answers each with the button named in
// `answers` (in order; when they run out, alerts stay open and are never answered).
class ScriptedAlerts : public ErrorAlertDisplay
{
public:
    void present(const ErrorAlert& alert, QObject*, std::function<void(const QString&)> done) override
    {
        shown << alert;
        if (!answers.isEmpty())
            done(answers.takeFirst());
        else
            pending << done;
    }
    QList<ErrorAlert> shown;
    QStringList answers;
    QList<std::function<void(const QString&)>> pending;
};

class RecordingRevealer : public FileRevealer
{
public:
    void reveal(const QString& path) override { revealed << path; }
    QStringList revealed;
};

// The "[debug_…]" system-log lines, collected from any thread.
class DebugLogLines
{
public:
    DebugLogLines()
    {
        DebugLog::setSink([this](const LogTapLine& line) {
            QMutexLocker lock(&m_mutex);
            m_lines << line.message;
        });
    }
    ~DebugLogLines() { DebugLog::setSink({}); }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    bool contains(const QString& text) const { return lines().contains(text); }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// Services that touch nothing of the machine: every seam answers as absent.
inline DebugServices testServices(std::shared_ptr<ScriptedAlerts> alerts, std::shared_ptr<RecordingRevealer> revealer)
{
    DebugServices s = DebugServices::standard();
    s.alerts = alerts;
    s.revealer = [revealer]() -> FileRevealer& { return *revealer; };
    s.desktopFolder = [] { return std::optional<QString>(); };
    s.collectDiagnostics = [](const DiagnosticCollectOptions&) -> QString {
        throw DiagnosticBundleError::zipFailed(QStringLiteral("not in tests"));
    };
    s.flag = [](ConfigFlag) { return false; };
    return s;
}
