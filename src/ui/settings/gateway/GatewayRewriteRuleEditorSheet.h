#pragma once

#include "GatewayRewriteRule.h"
#include "Sheet.h"

#include <QHash>
#include <QUuid>

#include <functional>
#include <optional>

class GatewayRewriteRuleEditorModel;
class QVBoxLayout;

// The window-modal sheet in which a rule is added or edited. It fills its fields from the
// rule once when first shown, validates the candidate at every edit and hands it back on
// Save; it never closes itself (the Rules tab does).
class GatewayRewriteRuleEditorSheet : public Sheet
{
    Q_OBJECT
public:
    static constexpr int width = 520;

    GatewayRewriteRuleEditorSheet(QWidget* window, std::optional<GatewayRewriteRule> existingRule,
                                  std::function<void(const GatewayRewriteRule&)> onSave, std::function<void()> onCancel);

    GatewayRewriteRuleEditorModel* model() const { return m_model; }
    // The prefill; runs once, at the first showing unless called before.
    void load();

    // The two host placeholders.
    static QString matchHostPlaceholder();
    static QString destinationHostPlaceholder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void syncRows();
    void redraw();
    QWidget* makeSetRow(const QUuid& id);
    QWidget* makeRemoveRow(const QUuid& id);

    GatewayRewriteRuleEditorModel* m_model;
    bool m_loaded = false;
    QVBoxLayout* m_setRowsLayout = nullptr;
    QVBoxLayout* m_removeRowsLayout = nullptr;
    QHash<QUuid, QWidget*> m_setRowWidgets;
    QHash<QUuid, QWidget*> m_removeRowWidgets;
};
