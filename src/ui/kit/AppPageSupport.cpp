#include "AppPageSupport.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

AppPageScaffold::AppPageScaffold(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("pageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    m_columnWidget = new QWidget(scroll);
    m_columnWidget->setAutoFillBackground(false);
    m_column = new QVBoxLayout(m_columnWidget);
    m_column->setContentsMargins(28, 28, 28, 28);
    m_column->setSpacing(24);
    m_column->setAlignment(Qt::AlignTop);
    scroll->setWidget(m_columnWidget);
    outer->addWidget(scroll);
}

void AppPageScaffold::finish() { m_column->addStretch(1); }

QString managedNoteText()
{
    //% "This setting is managed by your organization and cannot be changed."
    return qtTrId("settings.managed_note");
}

QWidget* makeManagedNote(QWidget* parent)
{
    auto* note = new QWidget(parent);
    note->setObjectName(QStringLiteral("managedNote"));
    auto* row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("lock.shield"), 11, SystemColors::secondaryLabel, 0, note));
    auto* text = new TokenLabel(managedNoteText(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                TokenLabel::Role::secondary, note);
    text->setObjectName(QStringLiteral("managedNoteText"));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    return note;
}

namespace {

// One segment: a flat checkable face that fills with the accent colour when chosen.
class Segment : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (isChecked())
            fillRounded(p, r, 5, DesignTokens::Colors::accent());
        QColor ink = isChecked() ? QColor(Qt::white) : SystemColors::label();
        if (!isEnabled())
            ink = SystemColors::withAlpha(ink, 0.45);
        p.setPen(ink);
        p.setFont(DesignTokens::Typography::body());
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(DesignTokens::Typography::body());
        return {fm.horizontalAdvance(text()) + 24, fm.height() + 10};
    }
};

} // namespace

SegmentedPicker::SegmentedPicker(const QStringList& titles, int selected, std::function<void(int)> onChange, QWidget* parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_onChange(std::move(onChange))
{
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new Segment(titles.at(i), this);
        b->setObjectName(QStringLiteral("segment%1").arg(i));
        b->setCheckable(true);
        b->setChecked(i == selected);
        b->setCursor(Qt::PointingHandCursor);
        m_group->addButton(b, i);
        row->addWidget(b, 1);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == m_selected)
            return;
        m_selected = id;
        if (m_onChange)
            m_onChange(id);
    });
}

int SegmentedPicker::selectedIndex() const { return m_selected; }

void SegmentedPicker::select(int index)
{
    m_selected = index;
    if (auto* b = m_group->button(index))
        b->setChecked(true);
}

QAbstractButton* SegmentedPicker::segment(int index) const { return m_group->button(index); }

void SegmentedPicker::setTitles(const QStringList& titles)
{
    for (int i = 0; i < titles.size(); ++i)
        if (auto* b = m_group->button(i))
            b->setText(titles.at(i));
}

InfoBox::InfoBox(QWidget* content, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new SymbolView(QStringLiteral("info.circle.fill"), 14, SystemColors::blue, 0, this), 0, Qt::AlignVCenter);
    content->setParent(this);
    row->addWidget(content, 1);
}

void InfoBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    fillRounded(p, r, 6, SystemColors::withAlpha(SystemColors::blue(), 0.05));
    strokeRoundedInside(p, r, 6, SystemColors::withAlpha(SystemColors::blue(), 0.2), 1);
}

SymbolView::SymbolView(const QString& symbol, double points, ColorToken color, int frameWidth, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_points(points)
    , m_color(std::move(color))
{
    const int side = std::max<int>(frameWidth, static_cast<int>(std::ceil(points)));
    setFixedSize(side, static_cast<int>(std::ceil(points)) + 2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    update();
}

void SymbolView::setColor(ColorToken color)
{
    m_color = std::move(color);
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    if (m_symbol.isEmpty())
        return;
    QPainter p(this);
    QColor c = m_color ? m_color() : SystemColors::label();
    if (!isEnabled())
        c = SystemColors::withAlpha(SystemColors::gray(), 0.4);
    SymbolIcons::paint(p, QRectF(rect()), m_symbol, m_points, c);
}

RoundedBox::RoundedBox(double radius, ColorToken fill, ColorToken border, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
    , m_fill(std::move(fill))
    , m_border(std::move(border))
{
}

void RoundedBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), m_radius, m_fill());
    if (m_border)
        strokeRoundedInside(p, QRectF(rect()), m_radius, m_border(), 1);
}
