#pragma once

#include "NetworkRequestLog.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <QUuid>

#include <optional>

class NetworkLoggerService;

// The texts and colours of one captured request's row.
namespace NetworkLogRow {
enum class Tint { green, orange, red, gray, blue };

// By the status alone when there is one; without one, red for an error, else gray.
Tint statusTint(std::optional<qint64> statusCode, bool hasError);
// Exact, case-sensitive: GET blue, POST green, PUT orange, DELETE red, anything else gray.
Tint methodTint(const QString& method);
QColor color(Tint tint);
// "0.50s".
QString durationText(double seconds);
// The locale's time of day with seconds, no date.
QString timeText(const QDateTime& timestamp);
} // namespace NetworkLogRow

// The captured requests of a NetworkLoggerService, newest first. Follows the service: new
// requests are inserted at the top, the ones the cap drops are removed at the bottom, and
// clearing resets. Every text a row or the detail shows is masked once, the first time the
// row is drawn or opened, and kept by the request's id: a file from an earlier build may hold
// entries that were stored in the clear.
class NetworkLogModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        MethodRole,
        StatusCodeRole,
        DurationRole,
        TimestampRole,
        TimeTextRole,
        RequestBodyRole,
        ResponsePreviewRole,
        FullResponseSizeRole,
        ErrorRole,
        StatusTintRole,
        MethodTintRole,
        HasDividerRole,
        LastRole
    };

    explicit NetworkLogModel(NetworkLoggerService& service, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The masked request of a row.
    NetworkRequestLog entry(int row) const;
    // How many requests have been masked so far (they are masked lazily).
    int maskedCount() const { return int(m_masked.size()); }

private:
    void sync();
    const NetworkRequestLog& masked(int row) const;

    NetworkLoggerService& m_service;
    QList<NetworkRequestLog> m_logs; // oldest first, as the service keeps them
    mutable QHash<QUuid, NetworkRequestLog> m_masked;
};

// Paints a NetworkLogModel row: status dot, method badge, status, duration, time, the URL
// elided in the middle, the chevron, and a divider under every row but the oldest.
class NetworkLogRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Every row has the same height.
    static int rowHeight();
};
