#pragma once

#include "KitWidgets.h"

#include <QString>

#include <functional>

class QLineEdit;

// Small pieces shared by the gateway rewrite pages.

// A borderless icon button: a tinted symbol, optionally followed by a title.
class GatewayRewriteIconButton : public KitButton
{
    Q_OBJECT
public:
    GatewayRewriteIconButton(const QString& symbol, const QString& title, ColorToken color, std::function<void()> action,
                             QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ColorToken m_color;
};

// The kit's buttons draw no disabled face of their own: a disabled one is faded.
void setEnabledFaded(QWidget* widget, bool enabled);
// A single-line field with a rounded border.
QLineEdit* makeGatewayField(const QString& placeholder, const QString& objectName, QWidget* parent);
// Sets a field's text only when it differs, so the cursor of someone typing stays put.
void setFieldText(QLineEdit* field, const QString& text);
