#include "DebugDatabaseView.h"

#include "DatabaseManager.h"
#include "DebugAlerts.h"
#include "DebugFormat.h"
#include "DebugRow.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "FlowLayout.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

struct LoadResult {
    DebugDatabaseModel::Overview overview;
    std::optional<ShipperHealth> health;
    QList<OutboxRow> rows;
};

// Holds its collaborators itself, so it finishes safely when the view has gone.
QCoro::Task<LoadResult> loadAll(std::shared_ptr<ShipperHealthClient> shipper, std::shared_ptr<DBAdminClient> admin,
                                DatabaseManager* db)
{
    QFuture<DebugDatabaseModel::Overview> overview =
        QtConcurrent::run(&db->queue(), [db] { return DebugDatabaseModel::readOverview(*db); });
    LoadResult out;
    try {
        out.health = co_await shipper->fetch();
    } catch (...) {
    }
    try {
        out.rows = co_await admin->recent(10);
    } catch (...) {
    }
    out.overview = co_await overview;
    co_return out;
}

QCoro::Task<std::optional<QString>> maintain(std::shared_ptr<DBAdminClient> admin, DebugDatabaseModel::Maintenance m)
{
    try {
        if (m == DebugDatabaseModel::Maintenance::deleteDelivered)
            co_await admin->deleteDelivered();
        else
            co_await admin->vacuum();
        co_return std::nullopt;
    } catch (const std::exception& error) {
        co_return DebugFormat::describe(error);
    } catch (...) {
        //% "Unknown error"
        co_return qtTrId("debug.unknown_error");
    }
}

} // namespace

DebugDatabaseModel::DebugDatabaseModel(const DebugServices& services, QObject* parent)
    : QObject(parent)
    , m_s(services)
    , m_shipper(std::make_shared<ShipperHealthClient>(services.shipperEndpoint))
    , m_admin(std::make_shared<DBAdminClient>(services.adminBase))
{
}

QString DebugDatabaseModel::databasePath() const { return m_s.db().dbPath(); }

DebugDatabaseModel::Overview DebugDatabaseModel::readOverview(DatabaseManager& db)
{
    Overview o;
    try {
        o.version = db.schemaVersion();
    } catch (...) {
        o.version = 0;
    }
    try {
        const auto rows = db.query(QStringLiteral("SELECT COUNT(*) as cnt FROM telemetry_events"));
        if (!rows.empty()) {
            const QVariant cnt = rows.front().value(QStringLiteral("cnt"));
            if (cnt.typeId() == QMetaType::LongLong || cnt.typeId() == QMetaType::Int)
                o.total = cnt.toLongLong();
        }
    } catch (...) {
        o.total = 0;
    }
    const QFileInfo file(db.dbPath());
    if (file.exists())
        o.size = DebugFormat::fileByteCount(file.size());
    return o;
}

void DebugDatabaseModel::load()
{
    m_isLoading = true;
    Q_EMIT changed();
    const std::uint64_t generation = ++m_loadGeneration;
    QCoro::connect(loadAll(m_shipper, m_admin, &m_s.db()), this, [this, generation](const LoadResult& r) {
        // A load that started before a newer one never overwrites it.
        if (generation != m_loadGeneration)
            return;
        m_overview = r.overview;
        m_health = r.health;
        m_recentRows = r.rows;
        m_isLoading = false;
        Q_EMIT changed();
    });
}

void DebugDatabaseModel::runMutation(Maintenance maintenance)
{
    m_isBusy = true;
    Q_EMIT changed();
    QCoro::connect(maintain(m_admin, maintenance), this, [this](const std::optional<QString>& error) {
        m_isBusy = false;
        m_mutationError = error;
        Q_EMIT mutationErrorChanged();
        load();
    });
}

void DebugDatabaseModel::clearMutationError()
{
    if (!m_mutationError)
        return;
    m_mutationError.reset();
    Q_EMIT mutationErrorChanged();
}

// ---------------------------------------------------------------------------------------

namespace {

constexpr int kTimeWidth = 70;
constexpr int kEventWidth = 110;
constexpr int kSizeWidth = 60;
constexpr int kStatusWidth = 70;

QWidget* tableRow(const QStringList& texts, bool header, ColorToken statusColor, QWidget* parent)
{
    QHBoxLayout* h = nullptr;
    QWidget* row = makeTableRow(header, 4, &h, parent);
    row->setObjectName(header ? QStringLiteral("outboxHeader") : QStringLiteral("outboxRow"));
    const auto cell = [&](int i, int width, Qt::Alignment align, ColorToken color = ColorToken(SystemColors::label)) {
        TokenLabel* label = makeTableCell(texts[i], header, std::move(color), width, align, row);
        label->setElide(Qt::ElideRight);
        return label;
    };
    h->addWidget(cell(0, kTimeWidth, Qt::AlignLeft));
    h->addWidget(cell(1, kEventWidth, Qt::AlignLeft));
    h->addWidget(cell(2, 0, Qt::AlignLeft), 1);
    h->addWidget(cell(3, kSizeWidth, Qt::AlignRight));
    h->addWidget(cell(4, kStatusWidth, Qt::AlignRight, statusColor));
    return row;
}

} // namespace

DebugDatabaseView::DebugDatabaseView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
    , m_model(new DebugDatabaseModel(m_s, this))
{
    setObjectName(QStringLiteral("DebugDatabaseView"));
    QVBoxLayout* column = makeTabColumn(this);

    // Database Overview
    QVBoxLayout* overview = nullptr;
    QWidget* overviewContent = makeColumn(12, &overview);
    m_schema = debugRow(//% "Schema Version"
                        qtTrId("debug.db.schema_version"), QStringLiteral("v0"), overviewContent);
    m_total = debugRow(//% "Total Events"
                       qtTrId("debug.db.total_events"), QStringLiteral("0"), overviewContent);
    m_size = debugRow(//% "DB File Size"
                      qtTrId("debug.db.file_size"), QStringLiteral("—"), overviewContent);
    overview->addWidget(m_schema);
    overview->addWidget(makeDivider(overviewContent));
    overview->addWidget(m_total);
    overview->addWidget(makeDivider(overviewContent));
    overview->addWidget(m_size);
    column->addWidget(new SettingsSectionCard(//% "Database Overview"
                                              qtTrId("debug.db.overview_title"), //% "Local telemetry storage state"
                                              qtTrId("debug.db.overview_subtitle"),
                                              overviewContent, this));

    // Delivery Status
    QVBoxLayout* delivery = nullptr;
    QWidget* deliveryContent = makeColumn(0, &delivery);
    QVBoxLayout* counts = nullptr;
    m_deliveryCounts = makeColumn(8, &counts, deliveryContent);
    auto deliveryRow = [&](const QString& label, ColorToken color) {
        auto* row = new QWidget(m_deliveryCounts);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(new DebugDot(8, color, row), 0, Qt::AlignVCenter);
        h->addWidget(new TokenLabel(label, kitFont(11, QFont::Normal, true), SystemColors::label, TokenLabel::Role::primary, row));
        h->addStretch(1);
        auto* count = new TokenLabel(QStringLiteral("0"), kitFont(11, QFont::Medium, true), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, row);
        h->addWidget(count);
        counts->addWidget(row);
        return count;
    };
    m_pending = deliveryRow(//% "Pending"
                            qtTrId("debug.db.pending"), SystemColors::yellow);
    m_pending->setObjectName(QStringLiteral("pendingCount"));
    m_shipped = deliveryRow(//% "Shipped"
                            qtTrId("debug.db.shipped"), SystemColors::green);
    m_shipped->setObjectName(QStringLiteral("shippedCount"));
    m_failed = deliveryRow(//% "Failed"
                           qtTrId("debug.db.failed"), SystemColors::orange);
    m_failed->setObjectName(QStringLiteral("failedCount"));
    counts->addWidget(makeDivider(m_deliveryCounts));
    {
        auto* row = new QWidget(m_deliveryCounts);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        //% "Last Delivery"
        h->addWidget(new TokenLabel(qtTrId("debug.db.last_delivery"), kitFont(11, QFont::Normal, true), SystemColors::label,
                                    TokenLabel::Role::primary, row));
        h->addStretch(1);
        m_lastDelivery = new TokenLabel(QString(), kitFont(11, QFont::Medium, true), SystemColors::secondaryLabel,
                                        TokenLabel::Role::secondary, row);
        m_lastDelivery->setObjectName(QStringLiteral("lastDelivery"));
        h->addWidget(m_lastDelivery);
        counts->addWidget(row);
    }
    delivery->addWidget(m_deliveryCounts);
    m_deliveryPlaceholder = makeEmptyLine(QString(), deliveryContent);
    m_deliveryPlaceholder->setObjectName(QStringLiteral("deliveryPlaceholder"));
    delivery->addWidget(m_deliveryPlaceholder);
    column->addWidget(new SettingsSectionCard(//% "Delivery Status"
                                              qtTrId("debug.db.delivery_title"), //% "Shipping state of captured rows"
                                              qtTrId("debug.db.delivery_subtitle"),
                                              deliveryContent, this));

    // Recent Events
    QVBoxLayout* recent = nullptr;
    QWidget* recentContent = makeColumn(0, &recent);
    //% "No rows in outbox"
    m_noRows = makeEmptyLine(qtTrId("debug.db.no_rows"), recentContent);
    m_noRows->setObjectName(QStringLiteral("noRows"));
    recent->addWidget(m_noRows);
    m_table = makeColumn(0, &m_tableRows, recentContent);
    m_table->setObjectName(QStringLiteral("outboxTable"));
    recent->addWidget(m_table);
    column->addWidget(new SettingsSectionCard(//% "Recent Events"
                                              qtTrId("debug.db.recent_title"), //% "Last 10 OTel outbox rows"
                                              qtTrId("debug.db.recent_subtitle"),
                                              recentContent, this));

    // Actions
    // The buttons wrap on a narrow page rather than widen it.
    auto* actions = new QWidget(this);
    auto* row = new FlowLayout(12, actions);
    row->setContentsMargins(0, 0, 0, 0);
    using V = SettingsButton::SettingsButtonVariant;
    auto* refresh = new SettingsButton(//% "Refresh"
                                       qtTrId("debug.refresh"), QStringLiteral("arrow.clockwise"), V::primary,
                                       [this] { m_model->load(); }, actions);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_clean = new SettingsButton(//% "Clean"
                                 qtTrId("debug.db.clean"), QStringLiteral("trash"), V::secondary, [this] { confirmClean(); }, actions);
    m_clean->setObjectName(QStringLiteral("cleanButton"));
    m_vacuum = new SettingsButton(//% "Vacuum"
                                  qtTrId("debug.db.vacuum"), QStringLiteral("internaldrive"), V::secondary,
                                  [this] { confirmVacuum(); }, actions);
    m_vacuum->setObjectName(QStringLiteral("vacuumButton"));
    //% "Open DB in File Manager"
    auto* open = new SettingsButton(qtTrId("debug.db.open"), QStringLiteral("folder"), V::secondary,
                                    [this] { m_s.revealer().reveal(m_model->databasePath()); }, actions);
    open->setObjectName(QStringLiteral("openDatabaseButton"));
    for (QWidget* b : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(m_clean), static_cast<QWidget*>(m_vacuum),
                       static_cast<QWidget*>(open)})
        row->addWidget(b);
    column->addWidget(actions);

    connect(m_model, &DebugDatabaseModel::changed, this, &DebugDatabaseView::redraw);
    connect(m_model, &DebugDatabaseModel::mutationErrorChanged, this, &DebugDatabaseView::presentErrorIfSet);
    redraw();
}

void DebugDatabaseView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loadedOnShow) {
        m_loadedOnShow = true;
        m_model->load();
    }
}

void DebugDatabaseView::redraw()
{
    const DebugDatabaseModel& m = *m_model;
    m_schema->setValue(QStringLiteral("v") + QString::number(m.schemaVersion()));
    m_total->setValue(QString::number(m.totalEvents()));
    m_size->setValue(m.dbFileSize());

    const auto& health = m.health();
    m_deliveryCounts->setVisible(health.has_value());
    m_deliveryPlaceholder->setVisible(!health.has_value());
    if (health) {
        m_pending->setText(QString::number(health->pending));
        m_shipped->setText(QString::number(health->delivered));
        m_failed->setText(QString::number(health->failed));
        m_lastDelivery->setText(DebugFormat::formatLastDelivery(health->lastDeliveryAt));
    } else {
        //% "Loading…"
        const QString loading = qtTrId("debug.db.loading");
        //% "sl-monitor unreachable"
        const QString unreachable = qtTrId("debug.db.unreachable");
        m_deliveryPlaceholder->setText(m.isLoading() ? loading : unreachable);
    }

    const bool empty = m.recentRows().isEmpty() && !m.isLoading();
    m_noRows->setVisible(empty);
    m_table->setVisible(!empty);
    while (QLayoutItem* item = m_tableRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QStringList headers;
    //% "Time"
    headers << qtTrId("debug.db.col_time");
    //% "Event"
    headers << qtTrId("debug.db.col_event");
    //% "Trace"
    headers << qtTrId("debug.db.col_trace");
    //% "Size"
    headers << qtTrId("debug.db.col_size");
    //% "Status"
    headers << qtTrId("debug.db.col_status");
    m_tableRows->addWidget(tableRow(headers, true, {}, m_table));
    m_tableRows->addWidget(makeDivider(m_table));
    const QList<OutboxRow>& rows = m.recentRows();
    for (int i = 0; i < rows.size(); ++i) {
        const OutboxRow& r = rows[i];
        const QString status = r.deliveryStatus;
        m_tableRows->addWidget(tableRow({DebugFormat::timeOfDay(QDateTime::fromSecsSinceEpoch(r.epoch, Qt::UTC)),
                                         r.eventId.left(12), r.traceId.left(12), DebugFormat::fileByteCount(r.payloadBytes),
                                         status},
                                        false, [status] { return DebugFormat::statusColor(status); }, m_table));
        if (i + 1 < rows.size())
            m_tableRows->addWidget(makeDivider(m_table));
    }

    m_clean->setEnabled(m.canClean());
    m_vacuum->setEnabled(!m.isBusy());
}

void DebugDatabaseView::confirmClean()
{
    //% "Delete delivered rows?"
    const QString title = qtTrId("debug.db.clean_title");
    //% "Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept."
    const QString message = qtTrId("debug.db.clean_message");
    //% "Clean"
    const QString clean = qtTrId("debug.db.clean_button");
    DebugAlerts::confirm(*m_s.alerts, this, window(), title, message,
                         {clean, DebugAlerts::cancelButton()}, [this, clean](const QString& button) {
                             if (button == clean)
                                 m_model->runMutation(DebugDatabaseModel::Maintenance::deleteDelivered);
                         });
}

void DebugDatabaseView::confirmVacuum()
{
    //% "Vacuum the database?"
    const QString title = qtTrId("debug.db.vacuum_title");
    //% "Reclaims free space on disk. Safe; may take a moment."
    const QString message = qtTrId("debug.db.vacuum_message");
    //% "Vacuum"
    const QString vacuum = qtTrId("debug.db.vacuum_button");
    DebugAlerts::confirm(*m_s.alerts, this, window(), title, message,
                         {vacuum, DebugAlerts::cancelButton()}, [this, vacuum](const QString& button) {
                             if (button == vacuum)
                                 m_model->runMutation(DebugDatabaseModel::Maintenance::vacuum);
                         });
}

void DebugDatabaseView::presentErrorIfSet()
{
    const auto& error = m_model->mutationError();
    if (!error || m_alertShown)
        return;
    m_alertShown = true;
    //% "Maintenance failed"
    DebugAlerts::presentError(*m_s.alerts, this, window(), qtTrId("debug.db.maintenance_failed"), *error, [this] {
        m_alertShown = false;
        m_model->clearMutationError();
    });
}
