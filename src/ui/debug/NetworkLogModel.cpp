#include "NetworkLogModel.h"

#include "DebugFormat.h"
#include "DesignTokens.h"
#include "KitWidgets.h"
#include "NetworkLoggerService.h"
#include "SymbolIcons.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace NetworkLogRow {

Tint statusTint(std::optional<qint64> statusCode, bool hasError)
{
    if (!statusCode)
        return hasError ? Tint::red : Tint::gray;
    const qint64 s = *statusCode;
    if (s >= 200 && s <= 299)
        return Tint::green;
    if (s >= 400 && s <= 499)
        return Tint::orange;
    if (s >= 500)
        return Tint::red;
    return Tint::gray;
}

Tint methodTint(const QString& method)
{
    if (method == QLatin1String("GET"))
        return Tint::blue;
    if (method == QLatin1String("POST"))
        return Tint::green;
    if (method == QLatin1String("PUT"))
        return Tint::orange;
    if (method == QLatin1String("DELETE"))
        return Tint::red;
    return Tint::gray;
}

QColor color(Tint tint)
{
    switch (tint) {
    case Tint::green: return SystemColors::green();
    case Tint::orange: return SystemColors::orange();
    case Tint::red: return SystemColors::red();
    case Tint::gray: return SystemColors::gray();
    case Tint::blue: return SystemColors::blue();
    }
    return SystemColors::gray();
}

QString durationText(double seconds)
{
    //: A duration in seconds with two decimals, abbreviated.
    //% "%1s"
    return qtTrId("debug.network.duration").arg(QString::asprintf("%.2f", seconds));
}

QString timeText(const QDateTime& timestamp) { return DebugFormat::timeOfDay(timestamp); }

} // namespace NetworkLogRow

// ---------------------------------------------------------------------------------------
// Model

NetworkLogModel::NetworkLogModel(NetworkLoggerService& service, QObject* parent)
    : QAbstractListModel(parent)
    , m_service(service)
    , m_logs(service.session().logs)
{
    connect(&m_service, &NetworkLoggerService::sessionChanged, this, &NetworkLogModel::sync);
}

int NetworkLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_logs.size()); }

const NetworkRequestLog& NetworkLogModel::masked(int row) const
{
    const NetworkRequestLog& raw = m_logs.at(m_logs.size() - 1 - row);
    auto it = m_masked.find(raw.id);
    if (it == m_masked.end())
        it = m_masked.insert(raw.id, NetworkLoggerService::maskEntry(raw));
    return *it;
}

NetworkRequestLog NetworkLogModel::entry(int row) const { return masked(row); }

QVariant NetworkLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const NetworkRequestLog& log = masked(row);
    const auto optional = [](const auto& value) { return value ? QVariant(*value) : QVariant(); };
    switch (role) {
    case Qt::DisplayRole: return log.url;
    case Qt::AccessibleTextRole: {
        QStringList parts{log.method};
        if (log.statusCode)
            parts << QString::number(*log.statusCode);
        parts << log.url;
        return parts.join(QLatin1Char(' '));
    }
    case IdRole: return log.id;
    case MethodRole: return log.method;
    case StatusCodeRole: return optional(log.statusCode);
    case DurationRole: return optional(log.duration);
    case TimestampRole: return log.timestamp;
    case TimeTextRole: return NetworkLogRow::timeText(log.timestamp);
    case RequestBodyRole: return optional(log.requestBody);
    case ResponsePreviewRole: return optional(log.responsePreview);
    case FullResponseSizeRole: return optional(log.fullResponseSize);
    case ErrorRole: return optional(log.errorMessage);
    case StatusTintRole: return int(NetworkLogRow::statusTint(log.statusCode, log.errorMessage.has_value()));
    case MethodTintRole: return int(NetworkLogRow::methodTint(log.method));
    case HasDividerRole: return log.id != m_logs.first().id;
    default: return {};
    }
}

QHash<int, QByteArray> NetworkLogModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{IdRole, "id"},
                  {MethodRole, "method"},
                  {StatusCodeRole, "statusCode"},
                  {DurationRole, "duration"},
                  {TimestampRole, "timestamp"},
                  {TimeTextRole, "timeText"},
                  {RequestBodyRole, "requestBody"},
                  {ResponsePreviewRole, "responsePreview"},
                  {FullResponseSizeRole, "fullResponseSize"},
                  {ErrorRole, "errorMessage"},
                  {StatusTintRole, "statusTint"},
                  {MethodTintRole, "methodTint"},
                  {HasDividerRole, "hasDivider"}});
    return names;
}

void NetworkLogModel::sync()
{
    const QList<NetworkRequestLog>& now = m_service.session().logs;
    const auto reset = [&] {
        beginResetModel();
        m_logs = now;
        m_masked.clear();
        endResetModel();
    };
    if (now.isEmpty() || m_logs.isEmpty()) {
        if (!now.isEmpty() || !m_logs.isEmpty())
            reset();
        return;
    }
    // The service only appends at the end and drops from the front: `dropped` old entries
    // left the front and the rest of the new list was added at the end. Anything else resets.
    qsizetype dropped = -1;
    for (qsizetype i = 0; i < m_logs.size(); ++i) {
        if (m_logs.at(i).id == now.first().id) {
            dropped = i;
            break;
        }
    }
    const qsizetype kept = m_logs.size() - dropped;
    if (dropped < 0 || now.size() < kept || now.at(kept - 1).id != m_logs.last().id) {
        reset();
        return;
    }
    const qsizetype added = now.size() - kept;
    // New rows first, so a view scrolled away from the top keeps its rows in place before
    // the bottom ones go.
    if (added > 0) {
        beginInsertRows({}, 0, int(added - 1));
        m_logs.append(now.mid(kept));
        endInsertRows();
    }
    if (dropped > 0) {
        const int total = int(m_logs.size());
        beginRemoveRows({}, int(total - dropped), total - 1);
        for (qsizetype i = 0; i < dropped; ++i)
            m_masked.remove(m_logs.at(i).id);
        m_logs.remove(0, dropped);
        endRemoveRows();
        const QModelIndex oldest = index(int(m_logs.size() - 1));
        Q_EMIT dataChanged(oldest, oldest, {HasDividerRole});
    }
    m_logs = now; // shares the service's list again
}

// ---------------------------------------------------------------------------------------
// Delegate

namespace {

constexpr int kPadding = 8;
constexpr int kGap = 12;
constexpr int kDot = 8;
constexpr int kLineGap = 4;
constexpr int kItemGap = 6;
constexpr int kChevron = 10;

QFont badgeFont() { return kitFont(10, QFont::Medium, true); }
QFont statusFont() { return kitFont(10, QFont::Medium, true); }
QFont durationFont() { return kitFont(10, QFont::Normal, true); }
QFont urlFont() { return kitFont(11, QFont::Normal, true); }

int badgeHeight() { return QFontMetrics(badgeFont()).height() + 4; }
int summaryHeight() { return std::max(badgeHeight(), QFontMetrics(DesignTokens::Typography::caption()).height()); }

} // namespace

int NetworkLogRowDelegate::rowHeight()
{
    return kPadding + summaryHeight() + kLineGap + QFontMetrics(urlFont()).height() + kPadding;
}

QSize NetworkLogRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, rowHeight()}; }

void NetworkLogRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    using R = NetworkLogModel;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    const int midY = r.top() + r.height() / 2;

    // Dot.
    const auto statusTint = NetworkLogRow::Tint(index.data(R::StatusTintRole).toInt());
    p->setPen(Qt::NoPen);
    p->setBrush(NetworkLogRow::color(statusTint));
    p->drawEllipse(QRectF(r.left(), midY - kDot / 2.0, kDot, kDot));

    // Chevron.
    const QRectF chevron(r.right() - kChevron + 1, midY - kChevron / 2.0, kChevron, kChevron);
    SymbolIcons::paint(*p, chevron, QStringLiteral("chevron.right"), kChevron, SystemColors::secondaryLabel());

    const int left = r.left() + kDot + kGap;
    const int right = int(chevron.left()) - kGap;
    const int top = r.top() + kPadding;
    const int lineH = summaryHeight();
    const int lineMid = top + lineH / 2;
    const QColor secondary = SystemColors::secondaryLabel();

    // Method badge.
    const QString method = index.data(R::MethodRole).toString();
    const QFontMetrics badgeFm(badgeFont());
    const int badgeW = badgeFm.horizontalAdvance(method) + 12;
    const QRectF badge(left, lineMid - badgeHeight() / 2.0, badgeW, badgeHeight());
    fillRounded(*p, badge, 4, NetworkLogRow::color(NetworkLogRow::Tint(index.data(R::MethodTintRole).toInt())));
    p->setFont(badgeFont());
    p->setPen(Qt::white);
    p->drawText(badge, Qt::AlignCenter, method);
    int x = int(badge.right()) + kItemGap;

    const auto drawItem = [&](const QString& text, const QFont& font) {
        const QFontMetrics fm(font);
        const int w = fm.horizontalAdvance(text);
        p->setFont(font);
        p->setPen(secondary);
        p->drawText(QRect(x, top, w + 1, lineH), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += w + kItemGap;
    };
    const QVariant status = index.data(R::StatusCodeRole);
    if (status.isValid())
        drawItem(QString::number(status.toLongLong()), statusFont());
    const QVariant duration = index.data(R::DurationRole);
    if (duration.isValid())
        drawItem(NetworkLogRow::durationText(duration.toDouble()), durationFont());

    // Time, against the right edge.
    const QFont caption = DesignTokens::Typography::caption();
    p->setFont(caption);
    p->setPen(secondary);
    p->drawText(QRect(x, top, std::max(0, right - x), lineH), Qt::AlignRight | Qt::AlignVCenter,
                index.data(R::TimeTextRole).toString());

    // URL, one line, elided in the middle.
    const QFont url = urlFont();
    const QFontMetrics urlFm(url);
    const int urlTop = top + lineH + kLineGap;
    p->setFont(url);
    p->setPen(SystemColors::label());
    p->drawText(QRect(left, urlTop, right - left, urlFm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                urlFm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, right - left));

    if (index.data(R::HasDividerRole).toBool()) {
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), DesignTokens::Colors::cardBorder());
    }
    p->restore();
}
