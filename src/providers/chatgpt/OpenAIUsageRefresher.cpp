#include "OpenAIUsageRefresher.h"

#include "AppEvents.h"
#include "CaptureMasking.h"
#include "ChatGPTLog.h"
#include "HTTPTransport.h"
#include "OpenAITokenManager.h"
#include "ProfileManager.h"

OpenAIUsageRefresher& OpenAIUsageRefresher::shared()
{
    static auto* refresher =
        new OpenAIUsageRefresher(OpenAIUsageService(HTTPTransport::shared(), OpenAITokenManager::shared()), OpenAITokenManager::shared());
    return *refresher;
}

OpenAIUsageRefresher::OpenAIUsageRefresher(OpenAIUsageService service, OpenAITokenManager& tokenManager, ActiveProfile activeProfile,
                                           StoreUsage storeUsage, QObject* parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_tokenManager(&tokenManager)
    , m_activeProfile(activeProfile ? std::move(activeProfile) : ActiveProfile([] { return ProfileManager::shared().activeProfile(); }))
    , m_storeUsage(storeUsage ? std::move(storeUsage) : StoreUsage([](const OpenAIUsage& usage, const QUuid& id) {
                                                          ProfileManager::shared().saveOpenAIUsage(usage, id);
                                                      }))
{
    AppEvents::shared().observe(AppEvents::credentialsChanged, this, [this] { credentialsChanged(); });
}

void OpenAIUsageRefresher::setLastError(std::optional<OpenAIUsageError> error)
{
    if (m_lastError == error)
        return;
    m_lastError = std::move(error);
    Q_EMIT lastErrorChanged();
}

void OpenAIUsageRefresher::setLastSuccess(std::optional<QDateTime> success)
{
    if (m_lastSuccess == success)
        return;
    m_lastSuccess = std::move(success);
    Q_EMIT lastSuccessChanged();
}

void OpenAIUsageRefresher::credentialsChanged()
{
    m_poller.resume();
    const auto active = m_activeProfile();
    m_polledProfileId = active ? std::optional(active->id) : std::nullopt;
    setLastError(std::nullopt);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_tokenManager)
                m_tokenManager->invalidate();
        },
        Qt::QueuedConnection);
}

QCoro::Task<> OpenAIUsageRefresher::refreshIfDue(QDateTime now)
{
    const std::optional<Profile> profile = m_activeProfile();
    if (!profile || !profile->hasChatGPT())
        co_return;
    if (m_polledProfileId != profile->id) {
        m_polledProfileId = profile->id;
        m_poller.resume();
        setLastError(std::nullopt);
        setLastSuccess(std::nullopt);
    }
    if (m_isFetching || !m_poller.shouldPoll(now))
        co_return;
    const auto identity = ChatGPTCredentialIdentity::of(profile);
    if (!identity)
        co_return;
    m_poller.recordAttempt(now);
    m_isFetching = true;

    QPointer<OpenAIUsageRefresher> self(this);
    const OpenAIUsageService service = m_service;
    std::optional<OpenAIUsage> usage;
    std::optional<OpenAIUsageError> error;
    bool foreignError = false;
    try {
        usage = co_await service.fetchUsage(now);
    } catch (const OpenAIUsageError& e) {
        error = e;
    } catch (const std::exception& e) {
        error = OpenAIUsageError::transient(QString::fromUtf8(e.what()));
        foreignError = true;
    } catch (...) {
        error = OpenAIUsageError::transient(QStringLiteral("unknown error"));
        foreignError = true;
    }
    if (!self)
        co_return;
    if (error)
        ChatGPTLog::logError(QStringLiteral("ChatGPT usage fetch failed: ")
                             + CaptureMasking::maskText(foreignError ? error->detail : error->description()));

    if (ChatGPTCredentialIdentity::of(m_activeProfile()) != identity) {
        // The credentials changed while it ran: the new ones get their own, immediate read.
        m_isFetching = false;
        co_return;
    }
    if (usage) {
        m_poller.recordSuccess(now);
        setLastError(std::nullopt);
        setLastSuccess(now);
        m_storeUsage(*usage, identity->profileId);
    } else if (foreignError) {
        m_poller.recordTransientFailure(now);
        setLastError(error);
    } else {
        m_poller.record(*error, now);
        setLastError(error);
    }
    m_isFetching = false;
}
