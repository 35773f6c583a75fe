#pragma once

#include "KitWidgets.h"

#include <QWidget>

// The window's own close and minimise buttons, drawn at the top left of the sidebar (the
// settings window has no system title bar).
class TrafficLightButton : public KitButton
{
    Q_OBJECT
public:
    enum class ButtonType { close, miniaturize, zoom };
    static QColor activeColor(ButtonType type);
    static QString icon(ButtonType type);

    explicit TrafficLightButton(ButtonType type, QWidget* parent = nullptr);
    ButtonType type() const { return m_type; }
    // Acts on the application's active window at the moment of the click, if any.
    void performAction();

    QSize sizeHint() const override { return {12, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ButtonType m_type;
};

class TrafficLightButtons : public QWidget
{
    Q_OBJECT
public:
    explicit TrafficLightButtons(QWidget* parent = nullptr);
};
