#include "ChatGPTSignInCoordinator.h"

#include "AppEvents.h"
#include "BrowserOpener.h"
#include "Clock.h"
#include "HTTPTransport.h"
#include "OpenAITokenManager.h"
#include "ProfileManager.h"

#include <QTextBoundaryFinder>

namespace {

constexpr int kShownDescriptionCharacters = 300;

// Provider text as it may be shown: no control characters, at most 300 characters.
QString shownProviderText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            clean.append(c);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, clean);
    qsizetype end = 0;
    for (int count = 0; count < kShownDescriptionCharacters; ++count) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            return clean;
        end = next;
    }
    return clean.left(end);
}

} // namespace

QString ChatGPTStatusCopy::signOutFailed()
{
    //% "Spendlark couldn't sign you out: your keyring didn't let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again."
    return qtTrId("chatgpt.sign_out_failed");
}

QString ChatGPTStatusCopy::message(const OpenAIAuthError& error)
{
    using K = OpenAIAuthError::Kind;
    switch (error.kind()) {
    case K::declined:
        if (error.description()) {
            const QString shown = shownProviderText(*error.description());
            if (!shown.trimmed().isEmpty())
                return shown;
        }
        //: %1 is the code ChatGPT gave for declining.
        //% "ChatGPT declined the sign-in (%1)."
        return qtTrId("chatgpt.signin.declined").arg(shownProviderText(error.code()));
    case K::noEligibleWorkspace:
        //% "This workspace doesn't have Codex enabled, so ChatGPT usage isn't available here."
        return qtTrId("chatgpt.signin.no_codex");
    case K::exchangeFailed:
        //% "ChatGPT couldn't complete the sign-in. Try again shortly."
        return qtTrId("chatgpt.signin.exchange_failed");
    case K::refreshRejected:
        //% "Your ChatGPT session expired. Sign in again."
        return qtTrId("chatgpt.usage.expired");
    case K::transient:
        //% "ChatGPT is temporarily unreachable. Try again shortly."
        return qtTrId("chatgpt.signin.unreachable");
    case K::portsUnavailable:
        //% "Spendlark couldn't listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again."
        return qtTrId("chatgpt.signin.ports");
    case K::timedOut:
        //% "The sign-in wasn't finished in time. Try again when you're ready."
        return qtTrId("chatgpt.signin.timed_out");
    case K::stateMismatch:
        //% "That sign-in couldn't be verified. Start again from here rather than from an old browser tab."
        return qtTrId("chatgpt.signin.state_mismatch");
    case K::cancelled:
        break;
    }
    //% "Sign-in cancelled."
    return qtTrId("chatgpt.signin.cancelled");
}

ChatGPTSignInCoordinator::Services ChatGPTSignInCoordinator::Services::standard()
{
    Services s;
    s.client.emplace(HTTPTransport::shared());
    s.tokenManager = &OpenAITokenManager::shared();
    s.profiles = &ProfileManager::shared();
    s.browser = &BrowserOpener::shared();
    s.activator = &WindowActivator::shared();
    s.clock = &Clock::system();
    s.postCredentialsChanged = [] { AppEvents::shared().post(AppEvents::credentialsChanged); };
    return s;
}

ChatGPTSignInCoordinator::ChatGPTSignInCoordinator(QObject* parent)
    : ChatGPTSignInCoordinator(Services::standard(), parent)
{
}

ChatGPTSignInCoordinator::ChatGPTSignInCoordinator(Services services, QObject* parent)
    : QObject(parent)
    , m(std::move(services))
{
}

ChatGPTSignInCoordinator::~ChatGPTSignInCoordinator()
{
    // Nobody is left to show the outcome: free the ports at once.
    if (m_inFlight)
        m_inFlight->cancellation->cancel();
}

void ChatGPTSignInCoordinator::setState(State state)
{
    if (m_state == state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

ChatGPTSignInCoordinator::State ChatGPTSignInCoordinator::state(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OpenAIAuthError& e) {
        if (e.kind() == OpenAIAuthError::Kind::cancelled)
            return State::idle();
        return State::failed(ChatGPTStatusCopy::message(e));
    } catch (const std::exception& e) {
        return State::failed(QString::fromUtf8(e.what()));
    } catch (...) {
    }
    return State::failed(//% "The sign-in failed."
                         qtTrId("chatgpt.signin.failed"));
}

QCoro::Task<bool> ChatGPTSignInCoordinator::signIn()
{
    if (m_inFlight)
        co_return false;
    auto attempt = std::make_shared<Attempt>();
    attempt->cancellation = std::make_shared<HTTPCancellation>();
    m_inFlight = attempt;
    setState(State::waitingForBrowser());

    QPointer<ChatGPTSignInCoordinator> self(this);
    WindowActivator* activator = m.activator;
    const bool signedIn = co_await run(self, attempt, m);
    if (self) {
        // Only this attempt's own end clears it; a newer attempt keeps its slot.
        if (m_inFlight == attempt)
            m_inFlight.reset();
        activator->bringToFront(m_window.data());
    }
    co_return signedIn;
}

QCoro::Task<bool> ChatGPTSignInCoordinator::run(QPointer<ChatGPTSignInCoordinator> self, std::shared_ptr<Attempt> attempt,
                                                Services services)
{
    // Everything it uses is a copy or a shared service, so it may outlive the coordinator.
    const OpenAIOAuthClient client = *services.client;
    BrowserOpener* browser = services.browser;
    std::exception_ptr failure;
    try {
        const OpenAISignInResult result = co_await client.signIn([browser](const QUrl& url) { browser->openURL(url); },
                                                                 services.preferredPort, services.fallbackPort, services.timeout,
                                                                 services.clock->now(), attempt->cancellation);
        co_await services.tokenManager->install(result.tokens);
        adopt(services, result.identity);
        if (self && self->m_inFlight == attempt)
            self->setState(State::idle());
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled or replaced attempt leaves the state to whoever came after it.
    if (self && self->m_inFlight == attempt)
        self->setState(state(failure));
    co_return false;
}

void ChatGPTSignInCoordinator::adopt(const Services& services, const std::optional<OpenAIIdentity>& identity)
{
    const auto active = services.profiles->activeProfile();
    if (!active)
        return;
    const QUuid id = active->id;
    services.profiles->updateChatGPTIdentity(identity, id);
    if (services.postCredentialsChanged)
        services.postCredentialsChanged();
}

void ChatGPTSignInCoordinator::cancel()
{
    if (const auto attempt = std::exchange(m_inFlight, nullptr))
        attempt->cancellation->cancel();
    setState(State::idle());
}

QCoro::Task<> ChatGPTSignInCoordinator::signOut()
{
    QPointer<ChatGPTSignInCoordinator> self(this);
    ProfileManager* profiles = m.profiles;
    if (!co_await m.tokenManager->signOut()) {
        // The keyring kept the tokens: still signed in, and the person is told so.
        if (self)
            self->setState(State::failed(ChatGPTStatusCopy::signOutFailed()));
        co_return;
    }
    const auto active = profiles->activeProfile();
    if (!active)
        co_return;
    // The profile token store clears the account with its tokens; another store may not have.
    const bool leftovers = active->hasChatGPT() || active->chatGPTAccountId || active->chatGPTPlanType || active->chatGPTEmail
                           || active->openAIUsage;
    try {
        if (leftovers)
            [[maybe_unused]] const auto removed = profiles->removeChatGPTCredentials(active->id);
    } catch (...) {
        // The tokens are gone already; what the profile still shows is not worth failing over.
    }
    if (self)
        self->setState(State::idle());
}
