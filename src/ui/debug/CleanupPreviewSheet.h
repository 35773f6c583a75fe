#pragma once

#include "Binding.h"
#include "ReconcilePlan.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class SettingsButton;

// The link icon of a linked row; its explanation is the tooltip and the accessible hint.
class LinkedItemBadge : public QWidget
{
    Q_OBJECT
public:
    explicit LinkedItemBadge(const QString& explanation, QWidget* parent = nullptr);
    const QString& explanation() const { return m_explanation; }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_explanation;
    bool m_hovered = false;
};

// The review of a cleanup plan: one checkbox per item, linked items chosen together, and the
// choice handed back through Cancel or Remove. It removes nothing and stores nothing.
class CleanupPreviewSheet : public QWidget
{
    Q_OBJECT
public:
    CleanupPreviewSheet(ReconcilePlan plan, Binding<ReconcileSelection> selection, std::function<void()> onCancel,
                        std::function<void()> onConfirm, QWidget* parent = nullptr);

    // Why an item goes with others, or none.
    static std::optional<QString> linkNote(const ReconcilePlan& plan, const ReconcilePlanItem& item);
    std::optional<QString> linkNote(const ReconcilePlanItem& item) const { return linkNote(m_plan, item); }

    QCheckBox* checkBox(int index) const { return m_boxes.value(index); }

private:
    void sync();

    ReconcilePlan m_plan;
    Binding<ReconcileSelection> m_selection;
    QList<QCheckBox*> m_boxes;
    QLabel* m_counts = nullptr;
    QAbstractButton* m_selectAll = nullptr;
    SettingsButton* m_remove = nullptr;
};
