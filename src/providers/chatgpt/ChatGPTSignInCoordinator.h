#pragma once

#include "OpenAIAuthError.h"
#include "OpenAIConstants.h"
#include "OpenAIOAuthClient.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class BrowserOpener;
class Clock;
class HTTPCancellation;
class OpenAITokenManager;
class ProfileManager;
class WindowActivator;

// The fixed English texts of a failed ChatGPT sign-in.
namespace ChatGPTStatusCopy {

// A provider's own description is shown with control characters removed and cut to 300
// characters; HTTP statuses and server details never are.
QString message(const OpenAIAuthError& error);
// A sign-out that the keyring refused.
QString signOutFailed();

} // namespace ChatGPTStatusCopy

// What a page talks to when the person signs the active profile in to ChatGPT, or out.
//
// Each owner (the setup wizard's ChatGPT step, the ChatGPT credential page) makes its own and
// shows `state`: idle, waiting for the browser, or failed with a message. signIn() runs one
// browser sign-in at a time (a second call while one runs returns false at once), installs the
// tokens through the token manager, records the account on the active profile and posts
// `credentialsChanged`; at its end the owner's window (setWindow) comes to the front. cancel()
// ends a running attempt at once (state idle, both loopback ports free); destroying the
// coordinator cancels too. Main thread.
class ChatGPTSignInCoordinator : public QObject
{
    Q_OBJECT
public:
    struct State {
        enum class Kind { failed, idle, waitingForBrowser };
        Kind kind = Kind::idle;
        QString message; // failed only

        static State idle() { return {Kind::idle, {}}; }
        static State waitingForBrowser() { return {Kind::waitingForBrowser, {}}; }
        static State failed(QString message) { return {Kind::failed, std::move(message)}; }
        bool operator==(const State&) const = default;
    };

    // What it works with; standard() gives the shared ones, ports 1455 and 1457 and 300 s.
    struct Services {
        std::optional<OpenAIOAuthClient> client;
        OpenAITokenManager* tokenManager = nullptr;
        ProfileManager* profiles = nullptr;
        BrowserOpener* browser = nullptr;
        WindowActivator* activator = nullptr;
        const Clock* clock = nullptr;
        std::function<void()> postCredentialsChanged;
        quint16 preferredPort = OpenAIConstants::preferredCallbackPort;
        quint16 fallbackPort = OpenAIConstants::fallbackCallbackPort;
        std::chrono::milliseconds timeout{OpenAIConstants::signInTimeout};

        static Services standard();
    };

    explicit ChatGPTSignInCoordinator(QObject* parent = nullptr);
    explicit ChatGPTSignInCoordinator(Services services, QObject* parent = nullptr);
    ~ChatGPTSignInCoordinator() override;

    const State& state() const { return m_state; }
    bool isSigningIn() const { return m_state.kind == State::Kind::waitingForBrowser; }

    // The window to bring to the front when a sign-in ends (a QWindow or a top-level QWidget).
    void setWindow(QObject* window) { m_window = window; }

    // True when the profile is now signed in. Never throws: failures show in `state`.
    QCoro::Task<bool> signIn();
    void cancel();
    // Forgets and revokes the tokens and clears the profile's ChatGPT credentials. When the
    // keyring refuses to let the tokens go, nothing changes and `state` fails with
    // ChatGPTStatusCopy::signOutFailed(). Never throws.
    QCoro::Task<> signOut();

    // Any error as the state it leads to: `cancelled` → idle; others → failed with their text.
    static State state(const std::exception_ptr& error);

Q_SIGNALS:
    void stateChanged();

private:
    struct Attempt {
        std::shared_ptr<HTTPCancellation> cancellation;
    };

    void setState(State state);
    static QCoro::Task<bool> run(QPointer<ChatGPTSignInCoordinator> self, std::shared_ptr<Attempt> attempt, Services services);
    static void adopt(const Services& services, const std::optional<OpenAIIdentity>& identity);

    Services m;
    State m_state = State::idle();
    std::shared_ptr<Attempt> m_inFlight;
    QPointer<QObject> m_window;
};
