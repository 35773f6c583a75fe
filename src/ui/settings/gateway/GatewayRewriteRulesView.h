#pragma once

#include "GatewayRewriteRule.h"
#include "GatewayRewriteServices.h"

#include <QPointer>
#include <QWidget>

#include <functional>

#include "GatewayRewriteRuleEditorSheet.h"
class GatewayRewriteRulesModel;
class QVBoxLayout;

// One rule of the list: match host → destination host, its summary, edit and delete.
class GatewayRewriteRuleRow : public QWidget
{
    Q_OBJECT
public:
    GatewayRewriteRuleRow(GatewayRewriteRule rule, std::function<void()> onEdit, std::function<void()> onDelete, QWidget* parent = nullptr);

    const GatewayRewriteRule& rule() const { return m_rule; }
    QString summary() const;

private:
    GatewayRewriteRule m_rule;
};

// The Rules tab: the Redirect card (switch, Activate Changes and the pending status), the
// list of rules or the managed note, Add Rule and the last failure; the editor sheet while
// a rule is added or edited.
class GatewayRewriteRulesView : public QWidget
{
    Q_OBJECT
public:
    explicit GatewayRewriteRulesView(QWidget* parent = nullptr);
    explicit GatewayRewriteRulesView(GatewayRewriteServices services, QWidget* parent = nullptr);
    ~GatewayRewriteRulesView() override;

    GatewayRewriteRulesModel* model() const { return m_model; }
    GatewayRewriteRuleEditorSheet* editorSheet() const { return m_sheet; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    void redraw();
    void rebuildRows();
    void syncEditor();
    void replaceActivateButton();

    GatewayRewriteRulesModel* m_model;
    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_rowsBox = nullptr;
    QPointer<GatewayRewriteRuleEditorSheet> m_sheet;
    QString m_activateTitle;
    bool m_shown = false;
};
