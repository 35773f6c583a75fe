#pragma once

#include "DashboardModels.h"
#include "KitWidgets.h"

#include <QHash>
#include <QPointer>
#include <QProgressBar>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class QHBoxLayout;
class ProfileManager;

QColor resolveColor(PopoverColor color);

// setVisible() without its cost while the window is hidden: showing a widget that is not hidden
// polishes it and lays it out at once, again for every change while the content is built.
inline void showOrHide(QWidget* widget, bool shown)
{
    if (shown && !widget->isHidden())
        return;
    widget->setVisible(shown);
}

// A symbol drawn in a colour, as a small fixed-size widget that takes no clicks.
class SymbolGlyph : public QWidget
{
    Q_OBJECT
public:
    SymbolGlyph(QString symbol, double points, ColorToken color, QWidget* parent = nullptr);
    void set(const QString& symbol, ColorToken color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_points;
    ColorToken m_color;
};

// A thin bar over a track: the popover's usage bars and the spend limit bar. It is a progress
// indicator to assistive technologies (value = the shown percentage). A new fill slides from
// the old width.
class UsageBar : public QProgressBar
{
    Q_OBJECT
public:
    UsageBar(double height, double radius, double trackOpacity, QWidget* parent = nullptr);
    void setFigure(double fillFraction, PopoverColor color, std::optional<double> markerFraction, bool animate);
    double targetFraction() const { return m_target; }
    double paintedFraction() const { return m_painted; }
    std::optional<double> markerFraction() const { return m_marker; }
    bool isAnimating() const { return m_animation.state() == QAbstractAnimation::Running; }
    // Where the marker is drawn, in points from the leading edge (none without a marker).
    std::optional<double> markerX() const;
    static constexpr int fillDurationMs = 600;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_radius;
    double m_trackOpacity;
    double m_target = 0;
    double m_painted = 0;
    PopoverColor m_color = PopoverColor::green;
    std::optional<double> m_marker;
    QVariantAnimation m_animation;
};

// The background of a row or card: an outlined rounded rectangle (usage rows, Console cards)
// or a tinted one (spend cards).
class CardFrame : public QWidget
{
    Q_OBJECT
public:
    enum class Style { outlined, tinted };
    CardFrame(Style style, QWidget* parent = nullptr);
    QVBoxLayout* content() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
    QVBoxLayout* m_layout;
};

// A rounded label in a capsule: the provider pill and a row's tag.
class PillLabel : public QWidget
{
    Q_OBJECT
public:
    PillLabel(const QFont& font, double fillOpacity, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    double m_fillOpacity;
    QString m_text;
};

// A row or card's header: a title with an optional capsule beside it, an optional subtitle
// under it, and an optional figure at the trailing edge.
class CardHeader : public QWidget
{
    Q_OBJECT
public:
    CardHeader(const QFont& pillFont, double pillOpacity, QWidget* parent = nullptr);
    void set(const QString& title, const std::optional<QString>& pill, const std::optional<QString>& subtitle,
             const std::optional<QString>& value, PopoverColor valueColor);

private:
    TokenLabel* m_title;
    PillLabel* m_pill;
    TokenLabel* m_subtitle;
    TokenLabel* m_value;
};

// The header line shared by the spend cards and the ChatGPT credits card.
class SpendCardHeader : public CardHeader
{
    Q_OBJECT
public:
    explicit SpendCardHeader(QWidget* parent = nullptr);
    void setView(const SpendHeaderView& view);
};

// Every row and card of the dashboard takes its view and updates itself in place.
class DashboardItemWidget : public CardFrame
{
    Q_OBJECT
public:
    using CardFrame::CardFrame;
    virtual void apply(const DashboardItemView& view, bool animate) = 0;
};

class UsageRow : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit UsageRow(QWidget* parent = nullptr);
    void setView(const UsageRowView& view, bool animate = true);
    void apply(const DashboardItemView& view, bool animate) override { setView(std::get<UsageRowView>(view), animate); }
    UsageBar* bar() const { return m_bar; }

private:
    CardHeader* m_header;
    UsageBar* m_bar;
    TokenLabel* m_reset;
};

class APIUsageCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit APIUsageCard(QWidget* parent = nullptr);
    void setView(const APIUsageCardView& view, bool animate = true);
    void apply(const DashboardItemView& view, bool animate) override { setView(std::get<APIUsageCardView>(view), animate); }
    UsageBar* bar() const { return m_bar; }

private:
    CardHeader* m_header;
    UsageBar* m_bar;
    TokenLabel* m_used;
    TokenLabel* m_remaining;
    TokenLabel* m_reset;
};

// The Console cost per day of this month, as bars.
class DailyCostChart : public QWidget
{
    Q_OBJECT
public:
    explicit DailyCostChart(QWidget* parent = nullptr);
    // None, or an empty model: no chart and no height.
    void setModel(std::optional<DailyCostChartModel> model);
    const std::optional<DailyCostChartModel>& model() const { return m_model; }
    QSize sizeHint() const override;
    // The plot area and each day's bar for the widget's current size.
    QRectF plotRect() const;
    QList<QRectF> barRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<DailyCostChartModel> m_model;
};

// The clickable face of a key row: icon, key name, total and a chevron that turns a quarter.
class CostSourceButton : public KitButton
{
    Q_OBJECT
public:
    explicit CostSourceButton(QWidget* parent = nullptr);
    void setView(const CostSourceRowView& view);
    double chevronAngle() const { return m_angle; }
    QSize sizeHint() const override;
    static constexpr int chevronDurationMs = 200;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void turn(bool expanded);
    CostSourceRowView m_view;
    double m_angle = 0;
    QVariantAnimation m_animation;
};

class APICostSourceRow : public QWidget
{
    Q_OBJECT
public:
    explicit APICostSourceRow(QWidget* parent = nullptr);
    void setView(const CostSourceRowView& view);
    bool isExpanded() const;
    void setExpanded(bool expanded);
    CostSourceButton* button() const { return m_button; }
    QWidget* details() const { return m_details; }

private:
    void updateWords();
    void buildDetails();
    CostSourceRowView m_view;
    CostSourceButton* m_button;
    QWidget* m_details;
    bool m_detailsBuilt = false;
};

class APICostCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit APICostCard(QWidget* parent = nullptr);
    void setView(const APICostCardView& view);
    void apply(const DashboardItemView& view, bool) override { setView(std::get<APICostCardView>(view)); }
    DailyCostChart* chart() const { return m_chart; }
    APICostSourceRow* sourceRow(const QString& keyId) const { return m_rows.value(keyId); }

private:
    CardHeader* m_header;
    DailyCostChart* m_chart;
    QVBoxLayout* m_sources;
    QWidget* m_models;
    QHash<QString, APICostSourceRow*> m_rows;
};

class OpenAICreditsCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit OpenAICreditsCard(QWidget* parent = nullptr);
    void setView(const OpenAICreditsCardView& view);
    void apply(const DashboardItemView& view, bool) override { setView(std::get<OpenAICreditsCardView>(view)); }

private:
    SpendCardHeader* m_header;
    QWidget* m_warningRow;
    TokenLabel* m_warning;
};

// The day's spend card and a vendor's card share one layout; only the first lists active keys.
class LocalSpendCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit LocalSpendCard(QWidget* parent = nullptr);
    void setView(const LocalSpendCardView& view);
    void apply(const DashboardItemView& view, bool) override { setView(std::get<LocalSpendCardView>(view)); }

private:
    SpendCardHeader* m_header;
    QWidget* m_tokens;
    QWidget* m_models;
    QWidget* m_keys;
};

class DaysSpendCard : public LocalSpendCard
{
    Q_OBJECT
public:
    using LocalSpendCard::LocalSpendCard;
};

class VendorDaysSpendCard : public LocalSpendCard
{
    Q_OBJECT
public:
    using LocalSpendCard::LocalSpendCard;
};

class ApiKeySpendCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit ApiKeySpendCard(QWidget* parent = nullptr);
    void setView(const ApiKeySpendCardView& view);
    void apply(const DashboardItemView& view, bool) override { setView(std::get<ApiKeySpendCardView>(view)); }

private:
    SpendCardHeader* m_header;
    QWidget* m_rows;
};

class MonthlySpendCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit MonthlySpendCard(QWidget* parent = nullptr);
    void setView(const MonthlySpendCardView& view, bool animate = true);
    void apply(const DashboardItemView& view, bool animate) override { setView(std::get<MonthlySpendCardView>(view), animate); }
    UsageBar* bar() const { return m_bar; }

private:
    SpendCardHeader* m_header;
    UsageBar* m_bar;
    TokenLabel* m_line;
};

class OrgOverageCard : public DashboardItemWidget
{
    Q_OBJECT
public:
    explicit OrgOverageCard(QWidget* parent = nullptr);
    void setView(const OrgOverageCardView& view, bool animate = true);
    void apply(const DashboardItemView& view, bool animate) override { setView(std::get<OrgOverageCardView>(view), animate); }
    UsageBar* bar() const { return m_bar; }

private:
    SpendCardHeader* m_header;
    UsageBar* m_bar;
    TokenLabel* m_line;
    QWidget* m_creditRow;
    TokenLabel* m_credit;
};

// The middle of the popover: the rows and cards of one bundle, updated in place. Hosts build
// it from a bundle and a context, tell it where the row options come from (the profile
// manager, normally) and hand it each new bundle with setData().
class SmartUsageDashboard : public QWidget
{
    Q_OBJECT
public:
    explicit SmartUsageDashboard(UsageDashboardData data, DashboardContext context = DashboardContext::system(),
                                 QWidget* parent = nullptr);

    // Row options from the profile manager, evaluated at each refresh; its published changes
    // refresh the dashboard.
    void observe(ProfileManager& profiles);
    void setOptionsSource(std::function<DashboardOptions()> source);
    void setData(UsageDashboardData data);
    const UsageDashboardData& data() const { return m_data; }
    // Evaluates again: options, flags, preferences and the clock.
    void refresh();

    const std::vector<DashboardItem>& items() const { return m_items; }
    DashboardItemWidget* itemWidget(const QString& key) const { return m_widgets.value(key); }
    QStringList itemKeys() const;

Q_SIGNALS:
    void itemsChanged();

private:
    void rebuild(bool animate);
    const DashboardItem* shownItem(const QString& key) const;
    UsageDashboardData m_data;
    DashboardContext m_context;
    std::function<DashboardOptions()> m_options;
    DashboardOptions m_shownOptions;
    std::vector<DashboardItem> m_items;
    QVBoxLayout* m_layout;
    QHash<QString, DashboardItemWidget*> m_widgets;
};
