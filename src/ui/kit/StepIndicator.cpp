#include "StepIndicator.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QPainter>

namespace {
constexpr int kMarker = 20;
constexpr int kSpacing = 8;
constexpr int kTitleGap = 4;
constexpr int kMinConnector = 12;

QFont titleFont()
{
    QFont f = DesignTokens::Typography::body();
    f.setWeight(QFont::Medium);
    return f;
}
} // namespace

StepIndicator::StepIndicator(int count, QWidget* parent)
    : QWidget(parent)
    , m_count(count)
{
    setObjectName(QStringLiteral("stepIndicator"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StepIndicator::setCurrent(int index, const QString& title)
{
    m_current = index;
    m_title = title;
    //% "Step %1 of %2: %3"
    setAccessibleName(qtTrId("wizard.step_indicator.accessible").arg(index + 1).arg(m_count).arg(title));
    updateGeometry();
    update();
}

QColor StepIndicator::markerColor(int index) const
{
    if (isCompleted(index))
        return SystemColors::green();
    if (isCurrent(index))
        return SystemColors::accent();
    return SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.2);
}

QColor StepIndicator::connectorColor(int index) const
{
    return isCompleted(index) ? SystemColors::withAlpha(SystemColors::green(), 0.3)
                              : SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.2);
}

QSize StepIndicator::minimumSizeHint() const
{
    const int title = QFontMetrics(titleFont()).horizontalAdvance(m_title);
    const int connectors = std::max(0, m_count - 1);
    return {m_count * kMarker + kTitleGap + title + connectors * (kMinConnector + 2 * kSpacing), kMarker};
}

QSize StepIndicator::sizeHint() const { return minimumSizeHint() + QSize(120, 0); }

void StepIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics titleMetrics(titleFont());
    const int titleWidth = m_title.isEmpty() ? 0 : kTitleGap + titleMetrics.horizontalAdvance(m_title);
    const int connectors = std::max(0, m_count - 1);
    const int fixed = m_count * kMarker + titleWidth + connectors * 2 * kSpacing;
    const double connector = connectors ? std::max<double>(kMinConnector, double(width() - fixed) / connectors) : 0;
    const double y = (height() - kMarker) / 2.0;
    double x = 0;
    QFont number = kitFont(11, QFont::Medium);
    for (int i = 0; i < m_count; ++i) {
        const QRectF marker(x, y, kMarker, kMarker);
        p.setPen(Qt::NoPen);
        p.setBrush(markerColor(i));
        p.drawEllipse(marker);
        if (isCompleted(i)) {
            SymbolIcons::paint(p, marker, QStringLiteral("checkmark"), 10, Qt::white);
        } else {
            p.setFont(number);
            p.setPen(isCurrent(i) ? QColor(Qt::white) : SystemColors::secondaryLabel());
            p.drawText(marker, Qt::AlignCenter, QString::number(i + 1));
        }
        x += kMarker;
        if (isCurrent(i) && !m_title.isEmpty()) {
            p.setFont(titleFont());
            p.setPen(SystemColors::label());
            p.drawText(QRectF(x + kTitleGap, 0, titleWidth - kTitleGap, height()), Qt::AlignVCenter | Qt::AlignLeft, m_title);
            x += titleWidth;
        }
        if (i + 1 < m_count) {
            x += kSpacing;
            p.fillRect(QRectF(x, height() / 2.0 - 0.5, connector, 1), connectorColor(i));
            x += connector + kSpacing;
        }
    }
}
