#pragma once

#include "GatewayRewriteServices.h"

#include <QHash>
#include <QWidget>

class GatewayRewriteCredentialsModel;
class QVBoxLayout;

// The Named Secrets tab: one card listing every secret name the monitor's configuration
// references, each with a masked field, a Save/Delete button, the managed note and its status.
class GatewayRewriteCredentialsView : public QWidget
{
    Q_OBJECT
public:
    explicit GatewayRewriteCredentialsView(QWidget* parent = nullptr);
    explicit GatewayRewriteCredentialsView(GatewayRewriteServices services, QWidget* parent = nullptr);
    ~GatewayRewriteCredentialsView() override;

    GatewayRewriteCredentialsModel* model() const { return m_model; }
    // The row of a name (objectName "secretRow"), none when it is not listed.
    QWidget* row(const QString& name) const { return m_rows.value(name); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    void redraw();
    QWidget* makeRow(const QString& name);

    GatewayRewriteCredentialsModel* m_model;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_card = nullptr;
    QHash<QString, QWidget*> m_rows;
    bool m_shown = false;
};
