#pragma once

#include "CredentialServices.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

struct CLIAccountInfo {
    QString subscriptionType;
    QStringList scopes;

    bool operator==(const CLIAccountInfo&) const = default;
};

// The Claude Code account page's state: copies the command-line tool's sign-in into the active
// profile through the sync service and shows what it carries. Always about the profile active
// at the time.
class CLIAccountModel : public QObject
{
    Q_OBJECT
public:
    explicit CLIAccountModel(CredentialServices services, QObject* parent = nullptr);

    bool hasActiveProfile() const;
    bool hasCliAccount() const;
    std::optional<QDateTime> syncedAt() const;
    QDateTime now() const;
    std::optional<QString> credentialsJSON() const;
    bool isSyncing() const { return m_isSyncing; }
    const std::optional<QString>& syncError() const { return m_syncError; }
    const std::optional<CLIAccountInfo>& cliAccountInfo() const { return m_info; }

    void appear();
    void syncFromCLI();
    void removeSync();

    static std::optional<QString> extractSessionKey(const QString& credentialsJSON);
    static QString maskCredential(const QString& value);

Q_SIGNALS:
    void changed();

private:
    void loadCLIAccountInfo();
    void activeProfileChanged();

    CredentialServices m_s;
    bool m_isSyncing = false;
    std::optional<QString> m_syncError;
    std::optional<CLIAccountInfo> m_info;
    std::optional<QUuid> m_shownProfileId;
    bool m_appeared = false;
};

class CLIAccountView : public QWidget
{
    Q_OBJECT
public:
    explicit CLIAccountView(QWidget* parent = nullptr);
    explicit CLIAccountView(CredentialServices services, QWidget* parent = nullptr);

    CLIAccountModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void showSyncedAgo();

    CLIAccountModel* m_model = nullptr;
    QVBoxLayout* m_slot = nullptr;
    QWidget* m_body = nullptr;
    QLabel* m_syncedAgo = nullptr;
};
