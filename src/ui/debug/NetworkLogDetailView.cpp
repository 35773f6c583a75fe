#include "NetworkLogDetailView.h"

#include "DebugFormat.h"
#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

// ---------------------------------------------------------------------------------------
// Pieces

DetailText::DetailText(const QString& text, const QFont& font, ColorToken color, QWidget* parent)
    : QTextEdit(parent)
    , m_color(std::move(color))
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    setFont(font);
    setPlainText(text);
    applyColor();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { fitHeight(); });
    fitHeight();
}

QSize DetailText::sizeHint() const { return {QTextEdit::sizeHint().width(), height()}; }
QSize DetailText::minimumSizeHint() const { return {0, height()}; }

void DetailText::fitHeight()
{
    const int line = fontMetrics().height();
    const int h = toPlainText().isEmpty() ? line : std::max(int(std::ceil(document()->size().height())), line);
    if (h != height())
        setFixedHeight(h);
}

void DetailText::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fitHeight();
}

void DetailText::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyColor();
}

void DetailText::applyColor()
{
    QPalette p = palette();
    const QColor c = m_color ? m_color() : SystemColors::label();
    if (p.color(QPalette::Text) == c && p.color(QPalette::Base) == Qt::transparent)
        return;
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
}

namespace {

// The rounded box behind a body, a preview or an error.
class TextBox : public QWidget
{
public:
    TextBox(const QString& text, ColorToken textColor, ColorToken fill, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_fill(std::move(fill))
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(8, 8, 8, 8);
        m_text = new DetailText(text, kitFont(11, QFont::Normal, true), std::move(textColor), this);
        l->addWidget(m_text);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, QRectF(rect()), 6, m_fill());
    }

private:
    ColorToken m_fill;
    DetailText* m_text;
};

class CloseButton : public KitButton
{
public:
    explicit CloseButton(QWidget* parent)
        : KitButton(parent)
    {
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
        //% "Close"
        setAccessibleName(qtTrId("debug.close"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        SymbolIcons::paint(p, QRectF(rect()), QStringLiteral("xmark.circle.fill"), 18, SystemColors::secondaryLabel());
        if (hasFocus())
            paintFocusRing(p, QRectF(rect()).adjusted(1, 1, -1, -1), 11);
    }
};

} // namespace

DetailSection::DetailSection(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("detailSection"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    auto* label = new TokenLabel(title, kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, this);
    label->setObjectName(QStringLiteral("sectionTitle"));
    l->addWidget(label);
    content->setParent(this);
    l->addWidget(content);
}

DetailRow::DetailRow(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("detailRow"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto* name = new TokenLabel(label + QLatin1Char(':'), kitFont(12, QFont::Medium), SystemColors::secondaryLabel,
                                TokenLabel::Role::secondary, this);
    name->setObjectName(QStringLiteral("rowLabel"));
    name->setFixedWidth(120);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(name, 0, Qt::AlignTop);
    m_value = new DetailText(value, kitFont(12, QFont::Normal, true), SystemColors::label, this);
    m_value->setObjectName(QStringLiteral("rowValue"));
    l->addWidget(m_value, 1, Qt::AlignTop);
}

// ---------------------------------------------------------------------------------------
// Sheet

QString NetworkLogDetailView::formatFullTimestamp(const QDateTime& timestamp, const QLocale& locale, const QTimeZone& zone)
{
    return DebugFormat::mediumDate(timestamp.toTimeZone(zone).date(), locale) + QStringLiteral(", ")
        + DebugFormat::timeOfDay(timestamp, locale, zone);
}

QString NetworkLogDetailView::byteCount(qint64 bytes, const QLocale& locale)
{
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

NetworkLogDetailView::NetworkLogDetailView(const NetworkRequestLog& log, QWidget* parent)
    : QWidget(parent)
    , m_log(log)
{
    setObjectName(QStringLiteral("NetworkLogDetailView"));
    setFixedSize(600, 500);
    setAutoFillBackground(true);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 16, 16, 16);
    //% "Request Details"
    auto* title = new TokenLabel(qtTrId("debug.request_details"), kitFont(16, QFont::DemiBold), SystemColors::label,
                                 TokenLabel::Role::primary, header);
    title->setObjectName(QStringLiteral("detailTitle"));
    headerRow->addWidget(title, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    auto* close = new CloseButton(header);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_dismiss)
            m_dismiss();
    });
    headerRow->addWidget(close, 0, Qt::AlignVCenter);
    stack->addWidget(header);
    stack->addWidget(makeDivider(this));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* body = new QWidget(scroll);
    m_sections = new QVBoxLayout(body);
    m_sections->setContentsMargins(16, 16, 16, 16);
    m_sections->setSpacing(20);
    m_sections->setAlignment(Qt::AlignTop);

    // Basic information.
    auto* basic = new QWidget;
    auto* rows = new QVBoxLayout(basic);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    //% "URL"
    rows->addWidget(new DetailRow(qtTrId("debug.url"), log.url, basic));
    //% "Method"
    rows->addWidget(new DetailRow(qtTrId("debug.method"), log.method, basic));
    if (log.statusCode)
        //% "Status Code"
        rows->addWidget(new DetailRow(qtTrId("debug.status_code"), QString::number(*log.statusCode), basic));
    if (log.duration)
        //% "Duration"
        rows->addWidget(new DetailRow(qtTrId("debug.duration"),
                                      //% "%1 seconds"
                                      qtTrId("debug.duration_seconds").arg(QLocale().toString(*log.duration, 'f', 3)), basic));
    //% "Timestamp"
    rows->addWidget(new DetailRow(qtTrId("debug.timestamp"), formatFullTimestamp(log.timestamp), basic));
    //% "Basic Information"
    m_sections->addWidget(new DetailSection(qtTrId("debug.basic_information"), basic, body));

    const ColorToken boxFill = [] { return SystemColors::textBackground(); };
    if (log.requestBody)
        //% "Request Body"
        m_sections->addWidget(new DetailSection(qtTrId("debug.request_body"),
                                                new TextBox(*log.requestBody, SystemColors::label, boxFill), body));
    if (log.responsePreview) {
        auto* response = new QWidget;
        auto* column = new QVBoxLayout(response);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        if (log.fullResponseSize) {
            //% "Full size: %1"
            auto* size = new TokenLabel(qtTrId("debug.full_size").arg(byteCount(*log.fullResponseSize)),
                                        DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                        TokenLabel::Role::secondary, response);
            size->setObjectName(QStringLiteral("fullSize"));
            column->addWidget(size);
        }
        column->addWidget(new TextBox(*log.responsePreview, SystemColors::label, boxFill, response));
        //% "Response Preview"
        m_sections->addWidget(new DetailSection(qtTrId("debug.response_preview"), response, body));
    }
    if (log.errorMessage) {
        const ColorToken errorFill = [] { return SystemColors::withAlpha(SystemColors::red(), 0.1); };
        //% "Error"
        m_sections->addWidget(new DetailSection(qtTrId("debug.error"), new TextBox(*log.errorMessage, SystemColors::red, errorFill), body));
    }
    scroll->setWidget(body);
    stack->addWidget(scroll, 1);
}

QStringList NetworkLogDetailView::sectionTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_sections->count(); ++i)
        if (QWidget* w = m_sections->itemAt(i)->widget())
            if (auto* label = w->findChild<QLabel*>(QStringLiteral("sectionTitle")))
                titles << label->text();
    return titles;
}
