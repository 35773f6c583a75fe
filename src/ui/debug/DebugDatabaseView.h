#pragma once

#include "DBAdminClient.h"
#include "DebugServices.h"
#include "ShipperHealthClient.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class DebugRow;
class QGridLayout;
class QVBoxLayout;
class SettingsButton;
class TokenLabel;

// The Database tab's state: the database facts, the shipper's counts, the newest outbox rows
// and the two maintenance actions, which go through the monitor.
class DebugDatabaseModel : public QObject
{
    Q_OBJECT
public:
    struct Overview {
        int version = 0;
        std::int64_t total = 0;
        QString size = QStringLiteral("—");
    };
    enum class Maintenance { deleteDelivered, vacuum };

    explicit DebugDatabaseModel(const DebugServices& services, QObject* parent = nullptr);

    int schemaVersion() const { return m_overview.version; }
    std::int64_t totalEvents() const { return m_overview.total; }
    QString dbFileSize() const { return m_overview.size; }
    const std::optional<ShipperHealth>& health() const { return m_health; }
    const QList<OutboxRow>& recentRows() const { return m_recentRows; }
    bool isLoading() const { return m_isLoading; }
    bool isBusy() const { return m_isBusy; }
    const std::optional<QString>& mutationError() const { return m_mutationError; }
    bool canClean() const { return !m_isBusy && m_health && m_health->delivered != 0; }
    QString databasePath() const;

    // Starts a load; when several run, only the newest-started one lands.
    void load();
    // Runs one maintenance call through the monitor, then reloads whatever its outcome.
    void runMutation(Maintenance maintenance);
    void clearMutationError();

    // The database facts, read on the database manager's queue.
    static Overview readOverview(DatabaseManager& db);

Q_SIGNALS:
    void changed();
    void mutationErrorChanged();

private:
    DebugServices m_s;
    std::shared_ptr<ShipperHealthClient> m_shipper;
    std::shared_ptr<DBAdminClient> m_admin;
    Overview m_overview;
    std::optional<ShipperHealth> m_health;
    QList<OutboxRow> m_recentRows;
    bool m_isLoading = true;
    bool m_isBusy = false;
    std::optional<QString> m_mutationError;
    std::uint64_t m_loadGeneration = 0;
};

class DebugDatabaseView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugDatabaseView(const DebugServices& services, QWidget* parent = nullptr);

    DebugDatabaseModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void confirmClean();
    void confirmVacuum();
    void presentErrorIfSet();

    DebugServices m_s;
    DebugDatabaseModel* m_model;
    bool m_loadedOnShow = false;
    bool m_alertShown = false;
    DebugRow* m_schema = nullptr;
    DebugRow* m_total = nullptr;
    DebugRow* m_size = nullptr;
    QWidget* m_deliveryCounts = nullptr;
    TokenLabel* m_deliveryPlaceholder = nullptr;
    TokenLabel* m_pending = nullptr;
    TokenLabel* m_shipped = nullptr;
    TokenLabel* m_failed = nullptr;
    TokenLabel* m_lastDelivery = nullptr;
    TokenLabel* m_noRows = nullptr;
    QWidget* m_table = nullptr;
    QVBoxLayout* m_tableRows = nullptr;
    SettingsButton* m_clean = nullptr;
    SettingsButton* m_vacuum = nullptr;
};
