#pragma once

#include "KitWidgets.h"
#include "PopoverViewModel.h"

#include <QPointer>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QMenu;
class QVBoxLayout;

// The popover's background: the opaque window colour under a tint that follows the theme
// (black at 25 % when dark, white at 40 % when light), resolved at every paint.
class VisualEffectBackground : public QWidget
{
    Q_OBJECT
public:
    explicit VisualEffectBackground(QWidget* parent = nullptr);
    static QColor tint();
    // The tint over the window colour, opaque: what the popover's texts sit on.
    static QColor resolved();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The header's small icon button: a 24-point square with a symbol, or a spinner while
// refreshing; a faint rounded square behind it while the pointer is over it.
class HeaderIconButton : public KitButton
{
    Q_OBJECT
public:
    HeaderIconButton(const QString& icon, double fontSize, QWidget* parent = nullptr);
    void setRefreshing(bool refreshing);
    bool isRefreshing() const { return m_refreshing; }
    QSize sizeHint() const override { return {24, 24}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    double m_fontSize;
    bool m_refreshing = false;
    QVariantAnimation m_spin;
};

// The pull-down at the left of the header: the active profile's name, a menu of every profile
// with its marks, a divider and the management entry. Opens with a click, Space, Enter or
// Alt+Down; the menu is only rebuilt while closed, so an open menu survives updates.
class ProfileSwitcherCompact : public QToolButton
{
    Q_OBJECT
public:
    explicit ProfileSwitcherCompact(QWidget* parent = nullptr);
    void apply(const SwitcherState& state);
    QMenu* profileMenu() const { return m_menu; }

    std::function<void(const QUuid&)> onChoose;
    std::function<void()> onManageProfiles;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildMenu();
    SwitcherState m_state;
    bool m_menuStale = true;
    QMenu* m_menu;
};

// The popover's top line: the switcher when profiles are enabled, then refresh and settings.
class SmartHeader : public QWidget
{
    Q_OBJECT
public:
    explicit SmartHeader(QWidget* parent = nullptr);
    void apply(const PopoverState& state);

    HeaderIconButton* refreshButton() const { return m_refresh; }
    HeaderIconButton* settingsButton() const { return m_settings; }
    ProfileSwitcherCompact* switcher() const { return m_switcher; }

    std::function<void()> onRefresh;
    std::function<void()> onPreferences;

private:
    QHBoxLayout* m_layout;
    ProfileSwitcherCompact* m_switcher;
    HeaderIconButton* m_refresh;
    HeaderIconButton* m_settings;
};

// One service's coloured dot and name; a press opens its status page.
class ServiceStatusDot : public KitButton
{
    Q_OBJECT
public:
    ServiceStatusDot(const QString& name, const QString& url, QWidget* parent = nullptr);
    void setState(PopoverColor color, const QString& stateWords);
    PopoverColor color() const { return m_color; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    PopoverColor m_color = PopoverColor::gray;
};

// The two status-page dots and the age of the last check, in an outlined rounded box.
class ServiceStatusCard : public QWidget
{
    Q_OBJECT
public:
    ServiceStatusCard(const QString& claudeURL, const QString& spendLarkURL, QWidget* parent = nullptr);
    void apply(const ServiceStatusState& state);
    ServiceStatusDot* claudeDot() const { return m_claude; }
    ServiceStatusDot* spendLarkDot() const { return m_spendLark; }
    QString ageText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ServiceStatusDot* m_claude;
    ServiceStatusDot* m_spendLark;
    TokenLabel* m_age;
};

// A standard horizontal divider inset 16 points left and right.
class PopoverDivider : public QWidget
{
    Q_OBJECT
public:
    explicit PopoverDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The small capsule button that pauses ("Bypass") or resumes ("Resume") capture.
class BypassButton : public KitButton
{
    Q_OBJECT
public:
    explicit BypassButton(QWidget* parent = nullptr);
    void setBypassEnabled(bool enabled);
    // Green (resume) or orange (pause), kept readable on the capsule.
    static QColor textColor(bool bypassEnabled);
    static QColor capsuleColor(bool bypassEnabled);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_enabled = false;
};

// What the certificate monitor reports, with its one repair action.
class CertHealthCard : public QWidget
{
    Q_OBJECT
public:
    explicit CertHealthCard(QWidget* parent = nullptr);
    void apply(const CertCardState& state);
    const CertCardState& state() const { return m_state; }
    QAbstractButton* fixButton() const { return m_fix; }
    QAbstractButton* dismissButton() const { return m_dismiss; }

    std::function<void()> onFix;
    std::function<void()> onDismiss;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CertCardState m_state;
    TokenLabel* m_icon;
    TokenLabel* m_title;
    QAbstractButton* m_dismiss;
    TokenLabel* m_detail;
    QWidget* m_actionRow;
    QAbstractButton* m_fix;
    QWidget* m_progress;
    TokenLabel* m_hint;
    TokenLabel* m_outcome;
};

// The card bound to the certificate monitor: shown while something is wrong or a repair was
// just reported; each showing marks the outcome seen.
class CertHealthSection : public QWidget
{
    Q_OBJECT
public:
    explicit CertHealthSection(QWidget* parent = nullptr);
    void apply(const CertCardState& state);
    CertHealthCard* card() const { return m_card; }

    std::function<void()> onShown;

private:
    CertHealthCard* m_card;
    bool m_shown = false;
};

// The one-line warning under the certificate section; a tap runs its action.
class StatusBannerView : public KitButton
{
    Q_OBJECT
public:
    explicit StatusBannerView(QWidget* parent = nullptr);
    void setBanner(const QString& icon, const QString& message, PopoverColor color, bool showChevron, bool tappable);
    QString message() const { return m_message; }
    // The message's lines as painted at the banner's width.
    QStringList lines() const;
    bool showsChevron() const { return m_chevron; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textRect(const QRectF& box) const;
    QString m_icon;
    QString m_message;
    PopoverColor m_color = PopoverColor::orange;
    bool m_chevron = false;
};

// In multi-profile mode: whose figures these are, with an "Active" badge for the active one.
class ViewedProfileRow : public QWidget
{
    Q_OBJECT
public:
    explicit ViewedProfileRow(QWidget* parent = nullptr);
    void apply(const ViewedProfileRowState& state);
    const ViewedProfileRowState& state() const { return m_state; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewedProfileRowState m_state;
};

// Shown in place of the dashboard when there is nothing to show.
class PopoverEmptyStateView : public QWidget
{
    Q_OBJECT
public:
    explicit PopoverEmptyStateView(QWidget* parent = nullptr);
};

// The capture alert: icon, wrapping message and the bypass button on a tinted box.
class MonitorStatusRow : public QWidget
{
    Q_OBJECT
public:
    explicit MonitorStatusRow(QWidget* parent = nullptr);
    void apply(const MonitorStripState& state);
    BypassButton* bypassButton() const { return m_bypass; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PopoverColor m_color = PopoverColor::red;
    TokenLabel* m_icon;
    TokenLabel* m_text;
    BypassButton* m_bypass;
};

// The popover's last line: nothing, a compact strip under a divider, or the alert row.
class MonitorStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit MonitorStatusBar(QWidget* parent = nullptr);
    void apply(const MonitorStripState& state);
    const MonitorStripState& state() const { return m_state; }
    // The visible bypass button (strip or row), if any.
    BypassButton* bypassButton() const;
    QString statusText() const { return m_state.text; }

    std::function<void()> onToggleBypass;

private:
    MonitorStripState m_state;
    QWidget* m_strip;
    QWidget* m_dot;
    TokenLabel* m_stripText;
    BypassButton* m_stripBypass;
    MonitorStatusRow* m_row;
};
