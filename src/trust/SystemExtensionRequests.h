#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

enum class SysExtRequestOperation { activate, deactivate };

// The system's refusal of a request: what() is its description; code() the privileged step's
// exit status (-1 when it did not run to an end).
class SystemExtensionRequestError : public std::runtime_error
{
public:
    SystemExtensionRequestError(const QString& description, int code);
    int code() const { return m_code; }

private:
    int m_code;
};

// Who receives a request's answers: on the main thread, each after the submit returned, in the
// order they were given.
class SystemExtensionRequestDelegate
{
public:
    enum class ReplacementAction { cancel = 0, replace = 1 };
    static constexpr qint64 completed = 0;
    static constexpr qint64 willCompleteAfterReboot = 1;

    virtual ~SystemExtensionRequestDelegate() = default;
    virtual void requestDidFinish(qint64 result) = 0;
    virtual void requestDidFail(const SystemExtensionRequestError& error) = 0;
    virtual void requestNeedsUserApproval() = 0;
    // Asked when an activation finds the extension already enabled; it is then replaced
    // (restarted) whatever the answer, so the answer is only logged.
    virtual ReplacementAction actionForReplacingExtension() = 0;
};

// Submits activation and deactivation requests for the extension. Main thread.
class SystemExtensionRequesting
{
public:
    virtual ~SystemExtensionRequesting() = default;
    // The delegate's answers are dropped once `context` is gone.
    virtual void submit(SysExtRequestOperation operation, SystemExtensionRequestDelegate* delegate, QObject* context) = 0;
};

// The live requests: `pkexec <helper> activate|deactivate` off the main thread, at most
// `timeout` seconds. Exit 0 completes the request; pkexec's 126 (the administrator's prompt was
// cancelled or denied) fails it; pkexec's 127 without an authentication agent leaves it waiting
// for approval; any other end fails it with the step's own message.
class PkexecExtensionRequests final : public SystemExtensionRequesting
{
public:
    struct Options {
        QString pkexec;
        QString helper;
        double timeout = 180;
        std::function<bool()> extensionEnabled; // asked before an activation
    };

    explicit PkexecExtensionRequests(Options options);

    void submit(SysExtRequestOperation operation, SystemExtensionRequestDelegate* delegate, QObject* context) override;

    // How one run of the privileged step answers: exactly one of the three is set.
    struct Answer {
        std::optional<qint64> result;
        std::optional<SystemExtensionRequestError> failure;
        bool needsApproval = false;
    };
    static Answer answerFor(int exitCode, const QByteArray& stderrBytes);

private:
    Options m_options;
};
