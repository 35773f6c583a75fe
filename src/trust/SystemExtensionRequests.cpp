#include "SystemExtensionRequests.h"

#include "MainThread.h"
#include "ProcessRunner.h"

#include <memory>
#include <thread>

SystemExtensionRequestError::SystemExtensionRequestError(const QString& description, int code)
    : std::runtime_error(description.toStdString())
    , m_code(code)
{
}

PkexecExtensionRequests::PkexecExtensionRequests(Options options)
    : m_options(std::move(options))
{
}

PkexecExtensionRequests::Answer PkexecExtensionRequests::answerFor(int exitCode, const QByteArray& stderrBytes)
{
    Answer a;
    const QString message = QString::fromUtf8(stderrBytes).trimmed();
    if (exitCode == 0)
        a.result = SystemExtensionRequestDelegate::completed;
    else if (exitCode == 126)
        a.failure.emplace(QStringLiteral("admin authorization was cancelled or denied"), exitCode);
    // Without an agent, pkexec either says so or, started with no terminal as from the desktop,
    // fails to make its own text agent in its place.
    else if (exitCode == 127
             && (message.contains(QLatin1String("No authentication agent"), Qt::CaseInsensitive)
                 || message.contains(QLatin1String("Error creating textual authentication agent"), Qt::CaseInsensitive)))
        a.needsApproval = true;
    else
        a.failure.emplace(message.isEmpty() ? QStringLiteral("The extension's privileged step exited %1").arg(exitCode) : message, exitCode);
    return a;
}

void PkexecExtensionRequests::submit(SysExtRequestOperation operation, SystemExtensionRequestDelegate* delegate, QObject* context)
{
    const QPointer<QObject> guard(context);
    const auto deliver = [guard, delegate](std::function<void(SystemExtensionRequestDelegate*)> answer) {
        MainThread::post([guard, delegate, answer = std::move(answer)] {
            if (guard)
                answer(delegate);
        });
    };
    const QString verb = operation == SysExtRequestOperation::activate ? QStringLiteral("activate") : QStringLiteral("deactivate");
    const Options options = m_options;
    // A thread of its own: the step may wait minutes for the administrator, and must not hold a
    // pool thread (or the quit, which waits for the pool) meanwhile.
    std::thread([options, verb, operation, deliver] {
        if (operation == SysExtRequestOperation::activate && options.extensionEnabled && options.extensionEnabled())
            deliver([](SystemExtensionRequestDelegate* d) { d->actionForReplacingExtension(); });
        Answer answer;
        try {
            const ProcessRunResult r = ProcessRunner::runWithTimeout(options.pkexec, {options.helper, verb}, options.timeout);
            answer = answerFor(r.exitCode, r.stderr);
        } catch (const ProcessRunError& e) {
            const QString why = e.kind() == ProcessRunError::Kind::timeout
                ? QStringLiteral("The extension's privileged step did not finish within %1 seconds").arg(options.timeout)
                : QStringLiteral("pkexec could not be started: %1").arg(QString::fromUtf8(e.what()));
            answer.failure.emplace(why, -1);
        }
        if (answer.result)
            deliver([result = *answer.result](SystemExtensionRequestDelegate* d) { d->requestDidFinish(result); });
        else if (answer.failure)
            deliver([failure = *answer.failure](SystemExtensionRequestDelegate* d) { d->requestDidFail(failure); });
        else
            deliver([](SystemExtensionRequestDelegate* d) { d->requestNeedsUserApproval(); });
    }).detach();
}
