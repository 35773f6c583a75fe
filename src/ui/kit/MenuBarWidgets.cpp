#include "MenuBarWidgets.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"
#include "ToggleSwitch.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QColor track(double opacity) { return SystemColors::withAlpha(SystemColors::secondaryLabel(), opacity); }

QList<MenuBarIconStyle> allStyles()
{
    return {MenuBarIconStyle::battery, MenuBarIconStyle::progressBar, MenuBarIconStyle::percentageOnly, MenuBarIconStyle::icon,
            MenuBarIconStyle::compact};
}

} // namespace

void IconPreviewLarge::paint(QPainter& p, const QRectF& box, MenuBarIconStyle style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = SystemColors::green();
    const QPointF c = box.center();
    switch (style) {
    case MenuBarIconStyle::battery: {
        const QFont caption = kitFont(9, QFont::Medium);
        const double textH = QFontMetricsF(caption).height();
        const double top = c.y() - (8 + 3 + textH) / 2;
        const QRectF bar(c.x() - 20, top, 40, 8);
        fillRounded(p, bar, 2, track(0.3));
        fillRounded(p, QRectF(bar.left() + 1.5, bar.top() + 1.5, 24, 5), 2, green);
        p.setFont(caption);
        p.setPen(SystemColors::secondaryLabel());
        //% "Claude"
        p.drawText(QRectF(box.left(), bar.bottom() + 3, box.width(), textH), Qt::AlignHCenter | Qt::AlignTop, qtTrId("Claude"));
        break;
    }
    case MenuBarIconStyle::progressBar: {
        const QRectF bar(c.x() - 20, c.y() - 4, 40, 8);
        fillRounded(p, bar, 3, track(0.3));
        fillRounded(p, QRectF(bar.left(), bar.top(), 24, 8), 3, green);
        break;
    }
    case MenuBarIconStyle::percentageOnly:
        p.setFont(kitFont(14, QFont::DemiBold, true));
        p.setPen(green);
        //% "60%"
        p.drawText(box, Qt::AlignCenter, qtTrId("60%"));
        break;
    case MenuBarIconStyle::icon: {
        const QRectF ring(c.x() - 13.5, c.y() - 13.5, 27, 27);
        p.setPen(QPen(track(0.2), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring);
        QPen arc(green, 3);
        arc.setCapStyle(Qt::FlatCap);
        p.setPen(arc);
        p.drawArc(ring, 90 * 16, -int(0.6 * 360 * 16));
        break;
    }
    case MenuBarIconStyle::compact:
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QRectF(c.x() - 5, c.y() - 5, 10, 10));
        break;
    }
    p.restore();
}

IconStyleCard::IconStyleCard(MenuBarIconStyle style, QWidget* parent)
    : KitButton(parent)
    , m_style(style)
{
    setCheckable(true);
    setAccessibleRole(QAccessible::RadioButton);
    setAccessibleName(displayName(style));
    setObjectName(QStringLiteral("style_") + rawValue(style));
}

void IconStyleCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    const bool selected = isChecked();
    fillRounded(p, r, 6, selected ? SystemColors::withAlpha(SettingsColors::success(), 0.1) : QColor(Qt::transparent));
    strokeRoundedInside(p, r, 6, selected ? SettingsColors::success() : SystemColors::withAlpha(SystemColors::gray(), 0.2),
                        selected ? 2 : 1);
    IconPreviewLarge::paint(p, r, m_style);
    paintFocusRing(p, r, 6);
}

IconStylePicker::IconStylePicker(Binding<MenuBarIconStyle> selectedStyle, QWidget* parent)
    : QWidget(parent)
    , m_selected(std::move(selectedStyle))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (MenuBarIconStyle style : allStyles()) {
        auto* card = new IconStyleCard(style, this);
        connect(card, &QAbstractButton::clicked, this, [this, style] {
            m_selected.set(style);
            refresh();
        });
        auto* title = new TokenLabel(displayName(style), kitFont(9, QFont::Medium), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, this);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        title->setWordWrap(true);
        m_cards << card;
        m_titles << title;
    }
    setFixedHeight(std::max(80, 50 + 6 + titleHeight()));
    refresh();
}

int IconStylePicker::titleHeight() const { return int(std::ceil(QFontMetricsF(kitFont(9, QFont::Medium)).lineSpacing() * 2)); }

double IconStylePicker::cardWidth() const { return (width() - 48) / 5.0; }

QSize IconStylePicker::sizeHint() const { return {5 * 90 + 48, std::max(80, 50 + 6 + titleHeight())}; }
QSize IconStylePicker::minimumSizeHint() const { return {5 * 40 + 48, std::max(80, 50 + 6 + titleHeight())}; }

void IconStylePicker::refresh()
{
    const MenuBarIconStyle selected = m_selected.get();
    for (int i = 0; i < m_cards.size(); ++i) {
        const bool on = m_cards[i]->style() == selected;
        m_cards[i]->setChecked(on);
        m_titles[i]->setColor(on ? ColorToken(SystemColors::label) : ColorToken(SystemColors::secondaryLabel));
        m_cards[i]->update();
    }
}

void IconStylePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double w = cardWidth();
    for (int i = 0; i < m_cards.size(); ++i) {
        const double x = i * (w + 12);
        m_cards[i]->setGeometry(QRectF(x, 0, w, 50).toRect());
        // Two lines at most; a longer title is cut at the end of the second.
        m_titles[i]->setGeometry(QRectF(x, 56, w, titleHeight()).toRect());
    }
}

// ---------------------------------------------------------------------------------------

MetricIconCard::MetricIconCard(MenuBarMetricType metricType, Binding<MetricIconConfig> config, std::function<void()> onConfigChanged,
                               QWidget* parent)
    : QWidget(parent)
    , m_type(metricType)
    , m_config(std::move(config))
    , m_onConfigChanged(std::move(onConfigChanged))
{
    setObjectName(QStringLiteral("metric_") + rawValue(metricType));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setFixedWidth(20);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(SymbolIcons::pixmap(::icon(metricType), 14, SettingsColors::primary(), devicePixelRatioF()));
    header->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new TokenLabel(localizedName(metricType), Typography::sectionHeader(), SystemColors::label, TokenLabel::Role::primary, this);
    title->setWordWrap(true);
    auto* desc = new TokenLabel(localizedDescription(metricType), kitFont(10), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    desc->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(desc);
    header->addLayout(texts, 1);
    m_switch = new ToggleSwitch({[this] { return m_config.get().isEnabled; },
                                 [this](const bool& on) { write([on](MetricIconConfig& c) { c.isEnabled = on; }); }},
                                this);
    m_switch->setObjectName(QStringLiteral("metricSwitch"));
    m_switch->setAccessibleName(localizedName(metricType));
    header->addWidget(m_switch, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);
    refresh();
}

bool MetricIconCard::showsStylePicker(MenuBarMetricType type, const MetricIconConfig& config)
{
    return config.isEnabled && type != MenuBarMetricType::api;
}

MetricIconCard::OptionSection MetricIconCard::optionSection(MenuBarMetricType type, const MetricIconConfig& config)
{
    if (!config.isEnabled)
        return OptionSection::none;
    if (type == MenuBarMetricType::session
        && (config.iconStyle == MenuBarIconStyle::battery || config.iconStyle == MenuBarIconStyle::progressBar))
        return OptionSection::session;
    if (type == MenuBarMetricType::week && config.iconStyle == MenuBarIconStyle::percentageOnly)
        return OptionSection::week;
    if (type == MenuBarMetricType::api)
        return OptionSection::api;
    return OptionSection::none;
}

void MetricIconCard::write(const std::function<void(MetricIconConfig&)>& change)
{
    MetricIconConfig record = m_config.get();
    change(record);
    m_config.set(record);
    if (m_onConfigChanged)
        m_onConfigChanged();
    // Sections appear and go after the page has the new record.
    QMetaObject::invokeMethod(this, &MetricIconCard::refresh, Qt::QueuedConnection);
}

void MetricIconCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fillRounded(p, rect(), 6, DesignTokens::Colors::cardBackground());
    strokeRoundedInside(p, rect(), 6,
                        m_config.get().isEnabled ? SystemColors::withAlpha(SettingsColors::success(), 0.3)
                                                 : DesignTokens::Colors::cardBorder(),
                        1);
}

namespace {

QWidget* dividerBlock(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 4, 0, 4);
    l->addWidget(makeDivider(w));
    return w;
}

TokenLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new TokenLabel(text, kitFont(11, QFont::Medium), SystemColors::secondaryLabel, TokenLabel::Role::secondary, parent);
    l->setWordWrap(true);
    return l;
}

// One radio choice: its title over its description.
template <typename Mode>
QWidget* radioGroup(const QList<Mode>& modes, Mode current, std::function<void(Mode)> choose, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    //% "Display Mode"
    l->addWidget(caption(qtTrId("ui.display_mode"), w));
    auto* group = new QButtonGroup(w);
    for (Mode mode : modes) {
        auto* choice = new QWidget(w);
        auto* cl = new QVBoxLayout(choice);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(2);
        auto* radio = new QRadioButton(displayName(mode), choice);
        radio->setObjectName(QStringLiteral("mode_") + rawValue(mode));
        radio->setChecked(mode == current);
        group->addButton(radio);
        QObject::connect(radio, &QRadioButton::clicked, w, [choose, mode] { choose(mode); });
        cl->addWidget(radio);
        auto* d = new TokenLabel(description(mode), kitFont(10), SystemColors::secondaryLabel, TokenLabel::Role::secondary, choice);
        d->setWordWrap(true);
        d->setContentsMargins(22, 0, 0, 0);
        cl->addWidget(d);
        l->addWidget(choice);
    }
    return w;
}

} // namespace

void MetricIconCard::refresh()
{
    const MetricIconConfig config = m_config.get();
    m_switch->refresh();
    if (m_body) {
        m_layout->removeWidget(m_body);
        delete m_body;
        m_body = nullptr;
        m_picker = nullptr;
    }
    update();
    if (!config.isEnabled)
        return;
    m_body = new QWidget(this);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);
    if (showsStylePicker(m_type, config)) {
        body->addWidget(dividerBlock(m_body));
        auto* section = new QWidget(m_body);
        auto* s = new QVBoxLayout(section);
        s->setContentsMargins(0, 0, 0, 0);
        s->setSpacing(8);
        //% "Icon Style"
        s->addWidget(caption(qtTrId("ui.icon_style"), section));
        m_picker = new IconStylePicker({[this] { return m_config.get().iconStyle; },
                                        [this](const MenuBarIconStyle& style) {
                                            write([style](MetricIconConfig& c) { c.iconStyle = style; });
                                        }},
                                       section);
        s->addWidget(m_picker);
        body->addWidget(section);
    }
    const OptionSection option = optionSection(m_type, config);
    if (option != OptionSection::none)
        body->addWidget(dividerBlock(m_body));
    switch (option) {
    case OptionSection::none: break;
    case OptionSection::session: {
        auto* row = new QWidget(m_body);
        row->setObjectName(QStringLiteral("sessionOptions"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        //% "Show countdown"
        const QString title = qtTrId("metric.show_countdown");
        auto* t = new TokenLabel(title, kitFont(11, QFont::Medium), SystemColors::label, TokenLabel::Role::primary, row);
        t->setWordWrap(true);
        //% "Show the time until the next session next to the icon"
        auto* d = new TokenLabel(qtTrId("metric.countdown_description"), kitFont(10), SystemColors::secondaryLabel,
                                 TokenLabel::Role::secondary, row);
        d->setWordWrap(true);
        texts->addWidget(t);
        texts->addWidget(d);
        h->addLayout(texts, 1);
        auto* sw = new ToggleSwitch({[this] { return m_config.get().showNextSessionTime; },
                                     [this](const bool& on) { write([on](MetricIconConfig& c) { c.showNextSessionTime = on; }); }},
                                    row);
        sw->setObjectName(QStringLiteral("countdownSwitch"));
        sw->setAccessibleName(title);
        h->addWidget(sw, 0, Qt::AlignVCenter);
        body->addWidget(row);
        break;
    }
    case OptionSection::week: {
        auto* group = radioGroup<WeekDisplayMode>({WeekDisplayMode::percentage, WeekDisplayMode::tokens}, config.weekDisplayMode,
                                                  [this](WeekDisplayMode m) { write([m](MetricIconConfig& c) { c.weekDisplayMode = m; }); },
                                                  m_body);
        group->setObjectName(QStringLiteral("weekOptions"));
        body->addWidget(group);
        break;
    }
    case OptionSection::api: {
        auto* group = radioGroup<APIDisplayMode>({APIDisplayMode::remaining, APIDisplayMode::used, APIDisplayMode::both},
                                                 config.apiDisplayMode,
                                                 [this](APIDisplayMode m) { write([m](MetricIconConfig& c) { c.apiDisplayMode = m; }); },
                                                 m_body);
        group->setObjectName(QStringLiteral("apiOptions"));
        body->addWidget(group);
        break;
    }
    }
    m_layout->addWidget(m_body);
}

// ---------------------------------------------------------------------------------------

ProfileSelectionRow::ProfileSelectionRow(const Profile& profile, bool isSelected, bool isActive, std::function<void()> onToggle,
                                         QWidget* parent)
    : KitButton(parent)
    , m_profile(profile)
    , m_active(isActive)
{
    setCheckable(true);
    setChecked(isSelected);
    setAccessibleRole(QAccessible::CheckBox);
    //% "Active"
    setAccessibleName(isActive ? profile.name + QStringLiteral(", ") + qtTrId("multiprofile.active_badge") : profile.name);
    setFont(DesignTokens::Typography::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (onToggle)
        connect(this, &QAbstractButton::clicked, this, [onToggle] { onToggle(); });
}

QStringList ProfileSelectionRow::metricLetters(const Profile& profile)
{
    auto first = [&](MenuBarMetricType type) {
        for (const MetricIconConfig& m : profile.iconConfig.metrics)
            if (m.metricType == type)
                return m.isEnabled;
        return false;
    };
    QStringList letters;
    if (first(MenuBarMetricType::session))
        letters << QStringLiteral("S");
    if (first(MenuBarMetricType::week))
        letters << QStringLiteral("W");
    if (first(MenuBarMetricType::api))
        letters << QStringLiteral("A");
    return letters;
}

QSize ProfileSelectionRow::sizeHint() const
{
    const QFontMetrics fm(font());
    return {14 + 8 + fm.horizontalAdvance(m_profile.name) + 8 + 60 + 8 + 3 * 20, std::max(16, fm.height()) + 8};
}

QSize ProfileSelectionRow::minimumSizeHint() const { return {14 + 8 + 30 + 8 + 3 * 20, sizeHint().height()}; }

void ProfileSelectionRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0, 4, 0, -4);
    const bool selected = isChecked();
    SymbolIcons::paint(p, QRectF(r.left(), r.top(), 14, r.height()),
                       selected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"), 14,
                       selected ? SystemColors::accent() : SystemColors::secondaryLabel());
    double x = r.left() + 14 + 8;

    // Letters from the trailing edge.
    const QStringList letters = metricLetters(m_profile);
    const QColor colours[] = {SystemColors::blue(), SystemColors::purple(), SystemColors::orange()};
    double right = r.right();
    const QFont letterFont = kitFont(9, QFont::DemiBold);
    for (int i = int(letters.size()) - 1; i >= 0; --i) {
        const int colourIndex = letters[i] == QLatin1String("S") ? 0 : letters[i] == QLatin1String("W") ? 1 : 2;
        const QRectF badge(right - 16, r.center().y() - 8, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(SystemColors::withAlpha(colours[colourIndex], 0.15));
        p.drawEllipse(badge);
        p.setPen(colours[colourIndex]);
        p.setFont(letterFont);
        p.drawText(badge, Qt::AlignCenter, letters[i]);
        right -= 16 + 4;
    }
    double badgeWidth = 0;
    const QFont badgeFont = kitFont(9, QFont::Bold);
    const QString activeText = qtTrId("multiprofile.active_badge");
    if (m_active)
        badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(activeText) + 12 + 8;
    const double nameWidth = std::max(0.0, right - 8 - x - badgeWidth);
    p.setFont(font());
    p.setPen(SystemColors::label());
    const QString name = fontMetrics().elidedText(m_profile.name, Qt::ElideRight, int(nameWidth));
    p.drawText(QRectF(x, r.top(), nameWidth, r.height()), Qt::AlignVCenter | Qt::AlignLeft, name);
    x += fontMetrics().horizontalAdvance(name) + 8;
    if (m_active) {
        const QFontMetricsF fm(badgeFont);
        const QRectF badge(x, r.center().y() - (fm.height() + 4) / 2, fm.horizontalAdvance(activeText) + 12, fm.height() + 4);
        fillRounded(p, badge, 4, SystemColors::accent());
        p.setFont(badgeFont);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, activeText);
    }
    paintFocusRing(p, rect(), 4);
}
