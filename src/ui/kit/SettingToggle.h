#pragma once

#include "Binding.h"
#include "KitWidgets.h"

#include <QWidget>

#include <optional>

class ToggleSwitch;

// One on/off setting as a row: title, optional badge and description, and a switch at the
// trailing edge bound to the page's value. Assistive technologies read it as one element.
class SettingToggle : public QWidget
{
    Q_OBJECT
public:
    enum class BadgeType { beta, pro, new_ };
    static QString badgeText(BadgeType badge);
    static QColor badgeColor(BadgeType badge);

    SettingToggle(const QString& title, const std::optional<QString>& description, const std::optional<BadgeType>& badge,
                  Binding<bool> isOn, QWidget* parent = nullptr);

    // Title, then ", " and the badge text, then ". " and the description.
    static QString accessibilityLabelText(const QString& title, const std::optional<QString>& description,
                                          const std::optional<BadgeType>& badge);
    ToggleSwitch* toggle() const { return m_switch; }

private:
    ToggleSwitch* m_switch = nullptr;
};

// The small capsule beside a toggle's title; hidden from assistive technologies.
class BadgeView : public QWidget
{
    Q_OBJECT
public:
    explicit BadgeView(SettingToggle::BadgeType badge, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingToggle::BadgeType m_badge;
};

// A read-only legend row: a coloured dot, a level text in a 32-pt column, and its meaning.
class ThresholdIndicator : public QWidget
{
    Q_OBJECT
public:
    ThresholdIndicator(const QString& level, const QColor& color, const QString& label, QWidget* parent = nullptr);
};
