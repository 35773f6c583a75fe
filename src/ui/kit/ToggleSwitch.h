#pragma once

#include "Binding.h"
#include "KitWidgets.h"

// A painted on/off switch over a Boolean binding: it shows the bound value and writes the
// flipped value through the binding on each click.
class ToggleSwitch : public KitButton
{
    Q_OBJECT
public:
    explicit ToggleSwitch(Binding<bool> isOn, QWidget* parent = nullptr);

    // Shows the bound value again (after the owner changed it).
    void refresh();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    Binding<bool> m_isOn;
};
