#include "NetworkExtensionActivationCommand.h"

#include "TestSwitches.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <cstdio>
#include <memory>

namespace NetworkExtensionActivationCommand {

namespace {

using State = NetworkExtensionManager::ExtensionState;
using Code = NetworkExtensionActivationExitCode;

QString describe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// One run's state: the first result wins; the deadline and the state subscription end with it.
class Run : public QObject
{
    Q_OBJECT
public:
    Run(NetworkExtensionManager& manager, Options options)
        : manager(manager)
        , options(std::move(options))
    {
    }

    NetworkExtensionManager& manager;
    const Options options;
    bool finished = false;
    Code code = Code::error;
    QTimer deadline;
    QMetaObject::Connection subscription;

    // Nothing is written once the result is in: the process ends with it.
    void write(const QString& message)
    {
        if (!finished)
            options.write(message);
    }

    void finish(Code result)
    {
        if (finished)
            return;
        finished = true;
        code = result;
        QObject::disconnect(subscription);
        deadline.stop();
        // From the event loop, so the caller resumes after whatever called finish has returned.
        QMetaObject::invokeMethod(this, [this] { Q_EMIT done(); }, Qt::QueuedConnection);
    }

    void handleStateChange(State state)
    {
        switch (state) {
        case State::unknown:
        case State::notInstalled:
        case State::activating:
        case State::deactivating:
            return;
        case State::pendingApproval:
            write(QStringLiteral("Waiting for administrator approval — no authentication agent is running"));
            finish(Code::retryable);
            return;
        case State::installed:
            write(QStringLiteral("Extension activated — enabling proxy"));
            QCoro::connect(enableAfterActivation(), this, [] {});
            return;
        case State::active:
            write(QStringLiteral("Extension active"));
            finish(Code::success);
            return;
        case State::error:
            write(QStringLiteral("ERROR: activation failed"));
            finish(Code::error);
            return;
        }
    }

    QCoro::Task<void> enableAfterActivation()
    {
        QPointer<Run> self(this);
        try {
            co_await manager.enableProxy();
        } catch (const std::exception& e) {
            if (self) {
                write(QStringLiteral("ERROR enabling proxy: ") + describe(e));
                finish(Code::error);
            }
            co_return;
        }
        if (self) {
            write(QStringLiteral("Proxy enabled — NE fully active"));
            finish(Code::success);
        }
    }

    QCoro::Task<void> work(bool force)
    {
        QPointer<Run> self(this);
        co_await manager.loadProviderManager(false);
        if (!self || finished)
            co_return;
        if (force) {
            write(QStringLiteral("--force: deactivating existing extension"));
            try {
                co_await manager.removeAppCreatedProxyConfigurationsAsync();
                if (!self || finished)
                    co_return;
                co_await manager.deactivateAsync();
            } catch (const std::exception& e) {
                if (self) {
                    write(QStringLiteral("ERROR: ") + describe(e));
                    finish(Code::error);
                }
                co_return;
            }
            if (!self || finished)
                co_return;
            write(QStringLiteral("Deactivation complete — re-activating"));
        } else if (manager.state() == State::installed) {
            write(QStringLiteral("Extension registered but proxy not enabled — enabling"));
            try {
                co_await manager.enableProxy();
            } catch (const std::exception& e) {
                if (self) {
                    write(QStringLiteral("ERROR: ") + describe(e));
                    finish(Code::error);
                }
                co_return;
            }
            if (self) {
                write(QStringLiteral("Proxy enabled"));
                finish(Code::success);
            }
            co_return;
        }
        write(QStringLiteral("Submitting activation request"));
        // Later states only; each is handled as its own main-thread task.
        subscription = QObject::connect(&manager, &NetworkExtensionManager::stateChanged, this, [this](State state) {
            QMetaObject::invokeMethod(this, [this, state] {
                if (!finished)
                    handleStateChange(state);
            }, Qt::QueuedConnection);
        });
        manager.activate();
    }

Q_SIGNALS:
    void done();
};

} // namespace

QCoro::Task<Code> run(bool force, NetworkExtensionManager& manager, Options options)
{
    if (!options.write)
        options.write = [](const QString& message) {
            const QByteArray line = "sl-ne: " + message.toUtf8() + '\n';
            std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
            std::fflush(stderr);
        };
    auto run = std::make_unique<Run>(manager, std::move(options));
    Run* r = run.get();
    r->deadline.setSingleShot(true);
    QObject::connect(&r->deadline, &QTimer::timeout, r, [r] {
        r->write(QStringLiteral("Network Extension setup did not finish within %1 seconds")
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(r->options.deadline).count()));
        r->finish(Code::retryable);
    });
    r->deadline.start(r->options.deadline);
    QCoro::connect(r->work(force), r, [] {});
    if (!r->finished)
        co_await qCoro(r, &Run::done);
    co_return r->code;
}

QCoro::Task<Code> run(bool force)
{
    Options options;
    bool ok = false;
    const char* deadline = TestSwitches::value("SPENDLARK_ACTIVATE_NE_DEADLINE_MS");
    const qint64 ms = deadline ? QByteArray(deadline).toLongLong(&ok) : 0;
    if (ok && ms > 0)
        options.deadline = std::chrono::milliseconds(ms);
    return run(force, NetworkExtensionManager::shared(), std::move(options));
}

} // namespace NetworkExtensionActivationCommand

#include "NetworkExtensionActivationCommand.moc"
