#pragma once

#include "Binding.h"
#include "KitWidgets.h"
#include "MenuBarIconConfiguration.h"
#include "Profile.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class TokenLabel;

// The drawing of one menu-bar icon style at the sample value of 60 %.
class IconPreviewLarge
{
public:
    static void paint(QPainter& painter, const QRectF& box, MenuBarIconStyle style);
};

// One clickable card of the style picker: the drawing in a 50-high box, the title below.
class IconStyleCard : public KitButton
{
    Q_OBJECT
public:
    IconStyleCard(MenuBarIconStyle style, QWidget* parent = nullptr);
    MenuBarIconStyle style() const { return m_style; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    MenuBarIconStyle m_style;
};

// Five equal cards, one per icon style; a click writes its style into the binding, every time.
class IconStylePicker : public QWidget
{
    Q_OBJECT
public:
    explicit IconStylePicker(Binding<MenuBarIconStyle> selectedStyle, QWidget* parent = nullptr);
    void refresh();
    QList<IconStyleCard*> cards() const { return m_cards; }
    QList<TokenLabel*> titles() const { return m_titles; }
    double cardWidth() const;

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int titleHeight() const;
    Binding<MenuBarIconStyle> m_selected;
    QList<IconStyleCard*> m_cards;
    QList<TokenLabel*> m_titles;
};

// The settings card of one menu-bar metric: header with its switch, then (while on) the style
// picker and the metric's display option. Every control writes the whole record back through
// the binding and then calls onConfigChanged once.
class MetricIconCard : public QWidget
{
    Q_OBJECT
public:
    enum class OptionSection { none, session, week, api };

    MetricIconCard(MenuBarMetricType metricType, Binding<MetricIconConfig> config, std::function<void()> onConfigChanged,
                   QWidget* parent = nullptr);

    static bool showsStylePicker(MenuBarMetricType type, const MetricIconConfig& config);
    static OptionSection optionSection(MenuBarMetricType type, const MetricIconConfig& config);

    // Builds the sections again from the bound record.
    void refresh();
    IconStylePicker* stylePicker() const { return m_picker; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void write(const std::function<void(MetricIconConfig&)>& change);

    MenuBarMetricType m_type;
    Binding<MetricIconConfig> m_config;
    std::function<void()> m_onConfigChanged;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_body = nullptr;
    IconStylePicker* m_picker = nullptr;
    class ToggleSwitch* m_switch = nullptr;
};

// One line of the multi-profile selection: checkbox, name, active badge, metric letters.
class ProfileSelectionRow : public KitButton
{
    Q_OBJECT
public:
    ProfileSelectionRow(const Profile& profile, bool isSelected, bool isActive, std::function<void()> onToggle,
                        QWidget* parent = nullptr);
    // The letters shown, in order: "S", "W", "A" for enabled session, week and API metrics.
    static QStringList metricLetters(const Profile& profile);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    Profile m_profile;
    bool m_active;
};
