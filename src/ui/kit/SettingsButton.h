#pragma once

#include "KitWidgets.h"

#include <QString>

#include <functional>
#include <optional>

class QVariantAnimation;

// The styled push button of the settings pages: a rounded filled label with an optional
// leading symbol, in one of four variants, whose fill fades to its hover colour in 0.15 s.
class SettingsButton : public KitButton
{
    Q_OBJECT
public:
    enum class SettingsButtonVariant { primary, secondary, destructive, subtle };

    SettingsButton(const QString& title, const std::optional<QString>& icon, SettingsButtonVariant style,
                   std::function<void()> action, QWidget* parent = nullptr);
    static SettingsButton* primary(const QString& title, const std::optional<QString>& icon, std::function<void()> action,
                                   QWidget* parent = nullptr);

    SettingsButtonVariant style() const { return m_style; }
    static QColor backgroundColor(SettingsButtonVariant v);
    static QColor hoverBackgroundColor(SettingsButtonVariant v, bool isHovered);
    static QColor borderColor(SettingsButtonVariant v);
    static QColor foregroundColor(SettingsButtonVariant v);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_icon;
    SettingsButtonVariant m_style;
    double m_hoverProgress = 0;
    QVariantAnimation* m_animation = nullptr;
};
