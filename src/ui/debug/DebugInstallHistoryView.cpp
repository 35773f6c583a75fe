#include "DebugInstallHistoryView.h"

#include "DebugFormat.h"
#include "DebugLog.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QShowEvent>
#include <QVBoxLayout>

DebugInstallHistoryModel::DebugInstallHistoryModel(const DebugServices& services, QObject* parent)
    : QObject(parent)
    , m_s(services)
{
}

QString DebugInstallHistoryModel::historyFilePath() const
{
    return m_s.installHistory().filePath();
}

void DebugInstallHistoryModel::load()
{
    m_records = m_s.installHistory().records();
    m_hasLoaded = true;
    DebugLog::logSystem(QStringLiteral("[debug_history] loaded %1 history record(s)").arg(m_records.size()));
    Q_EMIT changed();
}

// ---------------------------------------------------------------------------------------

namespace {

constexpr int kVersionWidth = 90;
constexpr int kSourceWidth = 70;

QWidget* tableRow(const QStringList& texts, bool header, ColorToken sourceColor, QWidget* parent)
{
    QHBoxLayout* h = nullptr;
    QWidget* row = makeTableRow(header, 0, &h, parent);
    row->setObjectName(header ? QStringLiteral("historyHeader") : QStringLiteral("historyRow"));
    const ColorToken ink(SystemColors::label);
    QList<TokenLabel*> cells{makeTableCell(texts[0], header, ink, kVersionWidth, Qt::AlignLeft, row),
                             makeTableCell(texts[1], header, std::move(sourceColor), kSourceWidth, Qt::AlignLeft, row),
                             makeTableCell(texts[2], header, ink, 0, Qt::AlignLeft, row)};
    for (int i = 0; i < cells.size(); ++i) {
        if (!header)
            cells[i]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        h->addWidget(cells[i], i == 2 ? 1 : 0);
    }
    if (!header)
        row->setAccessibleName(texts.join(QStringLiteral(", ")));
    return row;
}

} // namespace

QString DebugInstallHistoryView::dateText(const QDateTime& instant, const QLocale& locale, const QTimeZone& zone)
{
    // Hours and minutes only; some locales (C among them) put seconds in their short time.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}"));
    time.remove(seconds);
    const QDateTime local = instant.toTimeZone(zone);
    return DebugFormat::mediumDate(local.date(), locale) + QStringLiteral(", ") + locale.toString(local.time(), time);
}

QColor DebugInstallHistoryView::sourceColor(InstallSource source)
{
    return source == InstallSource::sparkle ? SystemColors::blue() : SystemColors::label();
}

DebugInstallHistoryView::DebugInstallHistoryView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
    , m_model(new DebugInstallHistoryModel(m_s, this))
{
    setObjectName(QStringLiteral("DebugInstallHistoryView"));
    QVBoxLayout* column = makeTabColumn(this);

    QVBoxLayout* content = nullptr;
    QWidget* cardContent = makeColumn(0, &content);
    m_empty = makeEmptyLine(QString(), cardContent);
    m_empty->setObjectName(QStringLiteral("historyEmpty"));
    content->addWidget(m_empty);
    m_table = makeColumn(0, &m_tableRows, cardContent);
    m_table->setObjectName(QStringLiteral("historyTable"));
    content->addWidget(m_table);
    column->addWidget(new SettingsSectionCard(//% "Install & Upgrade History"
                                              qtTrId("debug.history.title"),
                                              //% "Every version this machine has run, oldest first"
                                              qtTrId("debug.history.subtitle"), cardContent, this));

    auto* actions = new QWidget(this);
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    using V = SettingsButton::SettingsButtonVariant;
    auto* refresh = new SettingsButton(//% "Refresh"
                                       qtTrId("debug.refresh"), QStringLiteral("arrow.clockwise"), V::primary,
                                       [this] { m_model->load(); }, actions);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    //% "Open in File Manager"
    auto* open = new SettingsButton(qtTrId("debug.history.open"), QStringLiteral("folder"), V::secondary,
                                    [this] { m_s.revealer().reveal(m_model->historyFilePath()); }, actions);
    open->setObjectName(QStringLiteral("openHistoryButton"));
    row->addWidget(refresh);
    row->addWidget(open);
    row->addStretch(1);
    column->addWidget(actions);

    connect(m_model, &DebugInstallHistoryModel::changed, this, &DebugInstallHistoryView::redraw);
    redraw();
}

void DebugInstallHistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every time the tab comes into view, not only the first: the file may have grown since.
    if (!event->spontaneous())
        m_model->load();
}

void DebugInstallHistoryView::redraw()
{
    const auto& records = m_model->records();
    m_empty->setVisible(records.empty());
    m_table->setVisible(!records.empty());
    //% "No history recorded yet"
    const QString none = qtTrId("debug.history.empty");
    //% "Loading…"
    const QString loading = qtTrId("debug.history.loading");
    m_empty->setText(m_model->hasLoaded() ? none : loading);

    while (QLayoutItem* item = m_tableRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (records.empty())
        return;
    QStringList headers;
    //% "Version"
    headers << qtTrId("debug.history.col_version");
    //% "Source"
    headers << qtTrId("debug.history.col_source");
    //% "Date"
    headers << qtTrId("debug.history.col_date");
    m_tableRows->addWidget(tableRow(headers, true, {}, m_table));
    m_tableRows->addWidget(makeDivider(m_table));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const InstallHistoryRecord& r = records[i];
        const InstallSource source = r.source;
        m_tableRows->addWidget(tableRow({r.version, installSourceRawValue(source), dateText(r.timestamp)}, false,
                                        [source] { return sourceColor(source); }, m_table));
        // By position: two records with the same version and time still get their divider.
        if (i + 1 < records.size())
            m_tableRows->addWidget(makeDivider(m_table));
    }
}
