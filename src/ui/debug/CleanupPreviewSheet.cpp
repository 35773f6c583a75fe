#include "CleanupPreviewSheet.h"

#include "DesignTokens.h"
#include "KitWidgets.h"
#include "SettingsButton.h"
#include "SymbolIcons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString bullets(const QList<ReconcilePlanItem>& items)
{
    QStringList lines;
    for (const ReconcilePlanItem& item : items)
        lines << QStringLiteral("• ") + item.description();
    return lines.join(QLatin1Char('\n'));
}

// The list's faint rounded background.
class ListBackground : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, rect(), 6, SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.06));
    }
};

} // namespace

LinkedItemBadge::LinkedItemBadge(const QString& explanation, QWidget* parent)
    : QWidget(parent)
    , m_explanation(explanation)
{
    setObjectName(QStringLiteral("linkedItemBadge"));
    setFixedSize(18, 18);
    setAttribute(Qt::WA_Hover);
    setToolTip(explanation);
    //% "Linked item"
    setAccessibleName(qtTrId("debug.cleanup.linked_item"));
    setAccessibleDescription(explanation);
}

void LinkedItemBadge::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void LinkedItemBadge::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void LinkedItemBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor color = m_hovered ? SystemColors::accent() : SystemColors::secondaryLabel();
    p.drawPixmap(QRectF(2, 2, 14, 14), SymbolIcons::pixmap(QStringLiteral("link.circle"), 14, color, devicePixelRatioF()),
                 QRectF());
}

std::optional<QString> CleanupPreviewSheet::linkNote(const ReconcilePlan& plan, const ReconcilePlanItem& item)
{
    if (item.isGate()) {
        const QList<ReconcilePlanItem> dependents = plan.dependents(item);
        if (!dependents.isEmpty())
            //: %1 is a list of the items, one per line.
            //% "This file is what identifies these items as Spendlark's. Removing it without them would leave them unrecognizable to any future cleanup:\n\n%1\n\nThey are checked and unchecked together."
            return qtTrId("debug.cleanup.gate_note").arg(bullets(dependents));
    }
    const QList<ReconcilePlanItem> gates = plan.gates(item);
    if (gates.isEmpty())
        return std::nullopt;
    //: %1 is a list of the files, one per line.
    //% "This item is only identifiable as Spendlark's because of:\n\n%1\n\nKeeping this item also keeps that file, so it can still be recognized later."
    return qtTrId("debug.cleanup.dependent_note").arg(bullets(gates));
}

CleanupPreviewSheet::CleanupPreviewSheet(ReconcilePlan plan, Binding<ReconcileSelection> selection,
                                         std::function<void()> onCancel, std::function<void()> onConfirm, QWidget* parent)
    : QWidget(parent)
    , m_plan(std::move(plan))
    , m_selection(std::move(selection))
{
    setObjectName(QStringLiteral("CleanupPreviewSheet"));
    setFixedWidth(520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);

    //% "Review artifacts to remove"
    auto* title = new TokenLabel(qtTrId("debug.cleanup.review_title"), kitFont(15, QFont::DemiBold), SystemColors::label,
                                 TokenLabel::Role::primary, this);
    column->addWidget(title);
    m_counts = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                              TokenLabel::Role::secondary, this);
    m_counts->setObjectName(QStringLiteral("reviewCounts"));
    m_counts->setWordWrap(true);
    column->addWidget(m_counts);

    auto* selectAll = new QPushButton(this);
    selectAll->setObjectName(QStringLiteral("selectAllButton"));
    selectAll->setFlat(true);
    selectAll->setCursor(Qt::PointingHandCursor);
    selectAll->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; text-align: left; padding: 0; }"));
    connect(selectAll, &QPushButton::clicked, this, [this] {
        if (m_selection().size() == m_plan.items().size())
            m_selection.set({});
        else
            m_selection.set(m_plan.allSelected());
        sync();
    });
    m_selectAll = selectAll;
    column->addWidget(selectAll, 0, Qt::AlignLeft);

    auto* list = new ListBackground(this);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(list);
    scroll->setObjectName(QStringLiteral("itemList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* rows = new QWidget(scroll);
    rows->setAutoFillBackground(false);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(10, 8, 10, 8);
    rowsLayout->setSpacing(6);
    for (const ReconcilePlanItem& item : m_plan.items()) {
        auto* row = new QWidget(rows);
        row->setObjectName(QStringLiteral("planRow"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        auto* box = new QCheckBox(row);
        box->setAccessibleName(item.description());
        h->addWidget(box, 0, Qt::AlignTop);
        auto* text = new TokenLabel(item.description(), kitFont(11, QFont::Normal, true), SystemColors::label,
                                    TokenLabel::Role::primary, row);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(text, 1);
        if (const auto note = linkNote(item))
            h->addWidget(new LinkedItemBadge(*note, row), 0, Qt::AlignTop);
        const ReconcilePlanItem copy = item;
        connect(box, &QCheckBox::clicked, this, [this, copy](bool on) {
            m_selection.set(m_plan.selection(m_selection(), copy, on));
            sync();
        });
        m_boxes << box;
        rowsLayout->addWidget(row);
    }
    rowsLayout->addStretch(1);
    scroll->setWidget(rows);
    listLayout->addWidget(scroll);
    list->setFixedHeight(240);
    column->addWidget(list);

    //% "This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request."
    auto* foot = new TokenLabel(qtTrId("debug.cleanup.footnote"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                TokenLabel::Role::secondary, this);
    foot->setWordWrap(true);
    column->addWidget(foot);

    auto* buttons = new QWidget(this);
    auto* b = new QHBoxLayout(buttons);
    b->setContentsMargins(0, 0, 0, 0);
    b->addStretch(1);
    //% "Cancel"
    auto* cancel = new SettingsButton(qtTrId("debug.cleanup.cancel"), std::nullopt, SettingsButton::SettingsButtonVariant::secondary,
                                      std::move(onCancel), buttons);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    m_remove = new SettingsButton(QString(), std::nullopt, SettingsButton::SettingsButtonVariant::primary, std::move(onConfirm), buttons);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_remove->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->addWidget(cancel);
    b->addWidget(m_remove);
    column->addWidget(buttons);
    sync();
}

void CleanupPreviewSheet::sync()
{
    const ReconcileSelection selected = m_selection();
    const int total = int(m_plan.items().size());
    //% "%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep."
    m_counts->setText(qtTrId("debug.cleanup.counts").arg(total).arg(selected.size()));
    //% "Deselect All"
    const QString deselect = qtTrId("debug.cleanup.deselect_all");
    //% "Select All"
    const QString select = qtTrId("debug.cleanup.select_all");
    m_selectAll->setText(selected.size() == total ? deselect : select);
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(selected.contains(m_plan.items()[i].id));
    //% "Remove Selected"
    const QString none = qtTrId("debug.cleanup.remove_selected");
    //% "Remove %n Item(s)"
    const QString some = qtTrId("debug.cleanup.remove_items", int(selected.size()));
    m_remove->setText(selected.isEmpty() ? none : some);
    m_remove->setEnabled(!selected.isEmpty());
}
