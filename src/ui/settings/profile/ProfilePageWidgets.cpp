#include "ProfilePageWidgets.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPainter>
#include <QPushButton>

SymbolButton::SymbolButton(const QString& symbol, double points, ColorToken color, QWidget* parent)
    : KitButton(parent)
    , m_symbol(symbol)
    , m_points(points)
    , m_color(std::move(color))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void SymbolButton::setLabel(const QString& text, const QFont& font)
{
    m_label = text;
    m_font = font;
    updateGeometry();
    update();
}

void SymbolButton::setColor(ColorToken color)
{
    m_color = std::move(color);
    update();
}

QSize SymbolButton::sizeHint() const
{
    const int icon = int(std::ceil(m_points)) + 4;
    if (m_label.isEmpty())
        return {icon, icon};
    const QFontMetrics fm(m_font);
    return {icon + 4 + fm.horizontalAdvance(m_label) + 2, std::max(icon, fm.height())};
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.3);
    else if (isDown())
        p.setOpacity(0.6);
    const QColor c = m_color ? m_color() : SystemColors::label();
    const int icon = int(std::ceil(m_points)) + 4;
    SymbolIcons::paint(p, QRectF(0, (height() - icon) / 2.0, icon, icon), m_symbol, m_points, c);
    if (!m_label.isEmpty()) {
        p.setFont(m_font);
        p.setPen(c);
        p.drawText(QRectF(icon + 4, 0, width() - icon - 4, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    }
    if (hasFocus())
        paintFocusRing(p, QRectF(rect()).adjusted(1, 1, -1, -1), 4);
}

SymbolButton* makeSymbolButton(const QString& objectName, const QString& symbol, double points, ColorToken color,
                               const QString& tooltip, std::function<void()> action, QWidget* parent)
{
    auto* b = new SymbolButton(symbol, points, std::move(color), parent);
    b->setObjectName(objectName);
    if (!tooltip.isEmpty()) {
        b->setToolTip(tooltip);
        b->setAccessibleName(tooltip);
    }
    QObject::connect(b, &QAbstractButton::clicked, b, [action = std::move(action)] { action(); });
    return b;
}

QPushButton* makeBorderedButton(const QString& objectName, const QString& title, std::function<void()> action,
                                QWidget* parent, bool prominent)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    b->setDefault(prominent);
    b->setFont(DesignTokens::Typography::body());
    QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    return b;
}

QLineEdit* makeTextField(const QString& objectName, const QString& placeholder, QWidget* parent, const QFont& font)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    field->setFont(font);
    field->setClearButtonEnabled(false);
    return field;
}

namespace {

class AccentBadge : public QWidget
{
public:
    AccentBadge(const QString& text, QWidget* parent)
        : QWidget(parent)
        , m_text(text)
    {
        m_font = kitFont(9, QFont::Bold);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleName(text);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(m_font);
        return {fm.horizontalAdvance(m_text) + 12, fm.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, QRectF(rect()), 4, SystemColors::accent());
        p.setFont(m_font);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QFont m_font;
};

} // namespace

QWidget* makeAccentBadge(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* badge = new AccentBadge(text, parent);
    badge->setObjectName(objectName);
    return badge;
}

DotView::DotView(ColorToken color, QWidget* parent)
    : QWidget(parent)
    , m_color(std::move(color))
{
    setFixedSize(8, 8);
}

void DotView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color());
    p.drawEllipse(QRectF(rect()));
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide(); // out of the layout it would stay drawn where it was until deleted
            w->deleteLater();
        }
        delete item;
    }
}

QVBoxLayout* makeCardColumn(QWidget* body, int spacing)
{
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(spacing);
    return column;
}
