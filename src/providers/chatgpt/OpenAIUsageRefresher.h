#pragma once

#include "OpenAIPoller.h"
#include "OpenAIUsage.h"
#include "OpenAIUsageError.h"
#include "OpenAIUsageService.h"
#include "Profile.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <QCoroTask>

#include <functional>
#include <optional>

class OpenAITokenManager;

// Keeps the active profile's ChatGPT usage current without hammering the backend. The menu-bar
// hub calls refreshIfDue(now) at the start of every refresh pass and does not wait; a read runs
// only when the poller says one is due, a good reading is stored on the profile, and the last
// error and last success are published (for the ChatGPT credential page, and for
// ChatGPTUsageState::resolve with the profile's stored usage). Every `credentialsChanged`
// notification resets the pacing and drops the token manager's cache. Main thread.
class OpenAIUsageRefresher : public QObject
{
    Q_OBJECT
public:
    using ActiveProfile = std::function<std::optional<Profile>()>;
    using StoreUsage = std::function<void(const OpenAIUsage& usage, const QUuid& profileId)>;

    // Over the shared transport, token manager and profile manager; made on first use.
    static OpenAIUsageRefresher& shared();
    // Empty functions take the profile manager's active profile and saveOpenAIUsage().
    OpenAIUsageRefresher(OpenAIUsageService service, OpenAITokenManager& tokenManager, ActiveProfile activeProfile = {},
                         StoreUsage storeUsage = {}, QObject* parent = nullptr);

    // Reads when a read is due; never throws. Results show only in lastError(), lastSuccess()
    // and the stored usage. Every time recorded is `now`, not when the read ended.
    QCoro::Task<> refreshIfDue(QDateTime now);
    // Resets pacing and error state; run for every `credentialsChanged` notification.
    void credentialsChanged();

    const std::optional<OpenAIUsageError>& lastError() const { return m_lastError; }
    const std::optional<QDateTime>& lastSuccess() const { return m_lastSuccess; }
    const OpenAIPoller& poller() const { return m_poller; }
    const std::optional<QUuid>& polledProfileId() const { return m_polledProfileId; }
    bool isFetching() const { return m_isFetching; }

Q_SIGNALS:
    void lastErrorChanged();
    void lastSuccessChanged();

private:
    void setLastError(std::optional<OpenAIUsageError> error);
    void setLastSuccess(std::optional<QDateTime> success);

    std::optional<OpenAIUsageError> m_lastError;
    std::optional<QDateTime> m_lastSuccess;
    OpenAIPoller m_poller;
    std::optional<QUuid> m_polledProfileId;
    OpenAIUsageService m_service;
    QPointer<OpenAITokenManager> m_tokenManager;
    bool m_isFetching = false;
    ActiveProfile m_activeProfile;
    StoreUsage m_storeUsage;
};
