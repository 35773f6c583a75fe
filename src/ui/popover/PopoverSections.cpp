#include "PopoverSections.h"

#include "DashboardWidgets.h"
#include "DesignTokens.h"
#include "SymbolIcons.h"
#include "Theme.h"

#include <QAccessible>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

QColor tint(PopoverColor color) { return resolveColor(color); }

QColor primary() { return SystemColors::label(); }
QColor secondary() { return SystemColors::secondaryLabel(); }

QColor popoverBackground() { return VisualEffectBackground::resolved(); }

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A coloured text kept readable on its background: the same hue, darker on a light
// background (lighter on a dark one) until it reaches the ratio.
QColor readable(const QColor& text, const QColor& background, double ratio)
{
    QColor c = SystemColors::over(text, background);
    const bool darken = luminance(background) > 0.18;
    for (int i = 0; i < 20 && contrast(c, background) < ratio; ++i)
        c = darken ? c.darker(110) : c.lighter(110);
    return c;
}

QHBoxLayout* hbox(QWidget* parent, int spacing, QMargins margins = {})
{
    auto* l = new QHBoxLayout(parent);
    l->setContentsMargins(margins);
    l->setSpacing(spacing);
    return l;
}

QVBoxLayout* vbox(QWidget* parent, int spacing, QMargins margins = {})
{
    auto* l = new QVBoxLayout(parent);
    l->setContentsMargins(margins);
    l->setSpacing(spacing);
    return l;
}

TokenLabel* textLabel(const QFont& font, ColorToken color, QWidget* parent, bool wrap)
{
    auto* l = new TokenLabel(QString(), font, std::move(color), TokenLabel::Role::other, parent);
    l->setTextFormat(Qt::PlainText);
    if (wrap) {
        l->setWordWrap(true);
    } else {
        l->setElide(Qt::ElideRight);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(l->minimumSizeHint().width());
    }
    return l;
}

// A filled circle in a colour: the strip's status dot.
class DotView final : public QWidget
{
public:
    explicit DotView(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(6, 6);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void set(PopoverColor color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(tint(m_color));
        p.drawEllipse(QRectF(rect()));
    }

private:
    PopoverColor m_color = PopoverColor::secondary;
};

// A spinning arc: the small indeterminate progress indicator.
class SpinnerView final : public QWidget
{
public:
    SpinnerView(int size, QWidget* parent) : QWidget(parent)
    {
        setFixedSize(size, size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_spin.setStartValue(0.0);
        m_spin.setEndValue(360.0);
        m_spin.setDuration(900);
        m_spin.setLoopCount(-1);
        connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void showEvent(QShowEvent*) override { m_spin.start(); }
    void hideEvent(QHideEvent*) override { m_spin.stop(); }
    void paintEvent(QPaintEvent*) override { paintSpinner(QPainter(this), QRectF(rect()), m_spin.currentValue().toDouble()); }

public:
    static void paintSpinner(QPainter&& p, const QRectF& box, double angle) { paintSpinner(p, box, angle); }
    static void paintSpinner(QPainter& p, const QRectF& box, double angle)
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double w = std::max(1.5, box.width() / 7);
        const QRectF r = box.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        p.setPen(QPen(SystemColors::withAlpha(secondary(), 0.35), w));
        p.drawEllipse(r);
        p.setPen(QPen(secondary(), w, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r, int(-angle * 16), 100 * 16);
    }

private:
    QVariantAnimation m_spin;
};

// A borderless button showing one symbol.
class SymbolButton final : public KitButton
{
public:
    SymbolButton(QString symbol, double points, QWidget* parent) : KitButton(parent), m_symbol(std::move(symbol)), m_points(points)
    {
        setFixedSize(int(points) + 10, int(points) + 10);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isHovered())
            fillRounded(p, QRectF(rect()), 4, SystemColors::withAlpha(primary(), 0.08));
        SymbolIcons::paint(p, QRectF(rect()), m_symbol, m_points, isHovered() ? primary() : secondary());
        paintFocusRing(p, QRectF(rect()), 4);
    }

private:
    QString m_symbol;
    double m_points;
};

// The profile menu: native items, with each profile's marks drawn at the trailing edge.
class SwitcherMenuStyle final : public QProxyStyle
{
public:
    static constexpr int marksWidth = 46;
    enum Mark { cli = 1, session = 2, active = 4 };

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem plain(*item);
        plain.checkType = QStyleOptionMenuItem::NotCheckable; // the check is drawn as a mark
        plain.checked = false;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        const auto* menu = qobject_cast<const QMenu*>(widget);
        QAction* action = menu ? menu->actionAt(item->rect.center()) : nullptr;
        if (!action || !action->data().isValid())
            return;
        const int marks = action->data().toInt();
        const bool selected = item->state & State_Selected;
        double x = item->rect.right() - 10;
        auto draw = [&](const QString& symbol, double points, QColor color) {
            if (selected)
                color = item->palette.color(QPalette::HighlightedText);
            const QRectF box(x - points, item->rect.center().y() - points / 2, points, points);
            SymbolIcons::paint(*painter, box, symbol, points, color);
            x -= points + 4;
        };
        // Drawn right to left, so they read terminal, check circle, check.
        if (marks & active)
            draw(QStringLiteral("checkmark"), 10, SystemColors::accent());
        if (marks & session)
            draw(QStringLiteral("checkmark.circle.fill"), 9, SystemColors::blue());
        if (marks & cli)
            draw(QStringLiteral("terminal.fill"), 9, adaptiveGreen());
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem)
            s.rwidth() += marksWidth;
        return s;
    }
};

// Lays a text out in at most `maxLines` lines of `width`, the last one cut with an ellipsis.
struct WrappedText {
    std::vector<QString> lines;
    double height = 0;
};

WrappedText wrap(const QString& text, const QFont& font, double width)
{
    WrappedText out;
    const QFontMetricsF fm(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        out.lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    out.height = double(out.lines.size()) * fm.lineSpacing();
    return out;
}

} // namespace

// ---- VisualEffectBackground ----------------------------------------------------------------

VisualEffectBackground::VisualEffectBackground(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visualEffectBackground"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor VisualEffectBackground::tint() { return Theme::isDark() ? QColor(0, 0, 0, 64) : QColor(255, 255, 255, 102); }

QColor VisualEffectBackground::resolved() { return SystemColors::over(tint(), SystemColors::windowBackground()); }

void VisualEffectBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::windowBackground());
    p.fillRect(rect(), tint());
}

// ---- HeaderIconButton ----------------------------------------------------------------------

HeaderIconButton::HeaderIconButton(const QString& icon, double fontSize, QWidget* parent)
    : KitButton(parent), m_icon(icon), m_fontSize(fontSize)
{
    setFixedSize(24, 24);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(900);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &KitButton::hoveredChanged, this, [this] { update(); });
}

void HeaderIconButton::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    if (refreshing)
        m_spin.start();
    else
        m_spin.stop();
    update();
}

void HeaderIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    if (isHovered() && isEnabled())
        fillRounded(p, box, 5, SystemColors::withAlpha(primary(), 0.08));
    if (m_refreshing) {
        const QRectF spinner(box.center().x() - 5, box.center().y() - 5, 10, 10);
        SpinnerView::paintSpinner(p, spinner, m_spin.currentValue().toDouble());
    } else {
        QColor color = isHovered() ? primary() : secondary();
        if (!isEnabled())
            color = SystemColors::withAlpha(color, 0.5);
        SymbolIcons::paint(p, box, m_icon, m_fontSize, color);
    }
    paintFocusRing(p, box, 5);
}

// ---- ProfileSwitcherCompact ----------------------------------------------------------------

ProfileSwitcherCompact::ProfileSwitcherCompact(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("profileSwitcher"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(kitFont(13, QFont::Bold));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("profileMenu"));
    auto* style = new SwitcherMenuStyle;
    style->setParent(m_menu);
    m_menu->setStyle(style);
    m_menu->setFont(kitFont(12, QFont::Medium));
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_menuStale)
            rebuildMenu();
        m_menu->popup(mapToGlobal(QPoint(0, height())));
    });
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        // Applied once the menu has gone.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_menuStale && !m_menu->isVisible())
                    rebuildMenu();
            },
            Qt::QueuedConnection);
    });
}

void ProfileSwitcherCompact::apply(const SwitcherState& state)
{
    if (state == m_state && !m_menuStale)
        return;
    const bool faceChanged = state.face != m_state.face;
    m_state = state;
    m_menuStale = true;
    if (!m_menu->isVisible())
        rebuildMenu();
    if (faceChanged) {
        setText(state.face);
        //% "Profile: %1"
        setAccessibleName(qtTrId("popover.a11y.profile_switcher").arg(state.face));
        updateGeometry();
        update();
    }
}

void ProfileSwitcherCompact::rebuildMenu()
{
    m_menuStale = false;
    m_menu->clear();
    auto* group = new QActionGroup(m_menu);
    group->setExclusive(true);
    const QIcon person(SymbolIcons::pixmap(QStringLiteral("person.circle.fill"), 12, primary(), devicePixelRatioF()));
    for (const SwitcherEntry& e : m_state.entries) {
        QAction* action = m_menu->addAction(person, e.name);
        action->setObjectName(QStringLiteral("profile:") + e.id.toString(QUuid::WithoutBraces));
        int marks = 0;
        if (e.hasCliAccount)
            marks |= SwitcherMenuStyle::cli;
        if (e.hasSessionKey)
            marks |= SwitcherMenuStyle::session;
        if (e.isActive)
            marks |= SwitcherMenuStyle::active;
        action->setData(marks);
        action->setCheckable(true);
        action->setChecked(e.isActive);
        action->setActionGroup(group);
        const QUuid id = e.id;
        connect(action, &QAction::triggered, this, [this, id] {
            if (onChoose)
                onChoose(id);
        });
    }
    m_menu->addSeparator();
    const QIcon plus(SymbolIcons::pixmap(QStringLiteral("plus.circle.fill"), 12, primary(), devicePixelRatioF()));
    //% "Manage Profiles…"
    QAction* manage = m_menu->addAction(plus, qtTrId("popover.manage_profiles"));
    manage->setObjectName(QStringLiteral("manageProfiles"));
    connect(manage, &QAction::triggered, this, [this] {
        if (onManageProfiles)
            onManageProfiles();
    });
}

QSize ProfileSwitcherCompact::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 22, std::max(22, fm.height() + 6)};
}

QSize ProfileSwitcherCompact::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return {std::min(sizeHint().width(), 60), std::max(22, fm.height() + 6)};
}

void ProfileSwitcherCompact::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    const bool press = (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                       && event->modifiers() == Qt::NoModifier;
    if (altDown || press) {
        click();
        if (m_menu->isVisible() && !m_menu->actions().isEmpty())
            m_menu->setActiveAction(m_menu->actions().constFirst());
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void ProfileSwitcherCompact::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    if (underMouse())
        fillRounded(p, box, 5, SystemColors::withAlpha(primary(), 0.06));
    p.setFont(font());
    p.setPen(primary());
    const QRectF textBox = box.adjusted(4, 0, -16, 0);
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, textBox.width()));
    // The pull-down indicator.
    const QPointF c(box.right() - 9, box.center().y() + 1);
    QPainterPath chevron;
    chevron.moveTo(c + QPointF(-3, -1.5));
    chevron.lineTo(c + QPointF(0, 1.5));
    chevron.lineTo(c + QPointF(3, -1.5));
    p.setPen(QPen(secondary(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    if (hasFocus()) {
        QColor ring = SystemColors::accent();
        ring.setAlphaF(0.8f);
        p.setPen(QPen(ring, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 5, 5);
    }
}

// ---- SmartHeader ---------------------------------------------------------------------------

SmartHeader::SmartHeader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("smartHeader"));
    m_layout = hbox(this, 6, {14, 6, 14, 6});
    m_switcher = new ProfileSwitcherCompact(this);
    m_switcher->hide();
    m_layout->addWidget(m_switcher, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addStretch(1);
    auto* buttons = new QWidget(this);
    auto* bl = hbox(buttons, 2);
    m_refresh = new HeaderIconButton(QStringLiteral("arrow.clockwise"), 10.5, buttons);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    //% "Refresh"
    m_refresh->setAccessibleName(qtTrId("popover.header.refresh"));
    m_settings = new HeaderIconButton(QStringLiteral("gearshape.fill"), 12, buttons);
    m_settings->setObjectName(QStringLiteral("settingsButton"));
    //% "Settings"
    m_settings->setAccessibleName(qtTrId("popover.header.settings"));
    bl->addWidget(m_refresh);
    bl->addWidget(m_settings);
    m_layout->addWidget(buttons, 0, Qt::AlignVCenter);
    connect(m_refresh, &QAbstractButton::clicked, this, [this] {
        if (onRefresh && !m_refresh->isRefreshing())
            onRefresh();
    });
    connect(m_settings, &QAbstractButton::clicked, this, [this] {
        if (onPreferences)
            onPreferences();
    });
}

void SmartHeader::apply(const PopoverState& state)
{
    const int inset = state.profilesEnabled ? 10 : 6;
    m_layout->setContentsMargins(14, inset, 14, inset);
    showOrHide(m_switcher, state.profilesEnabled);
    if (state.profilesEnabled)
        m_switcher->apply(state.switcher);
    m_refresh->setRefreshing(state.isRefreshing);
    m_refresh->setEnabled(!state.isRefreshing);
}

// ---- ServiceStatusDot / Card ---------------------------------------------------------------

ServiceStatusDot::ServiceStatusDot(const QString& name, const QString& url, QWidget* parent) : KitButton(parent), m_name(name)
{
    setToolTip(url);
    setFont(kitFont(10, QFont::Medium));
    setAccessibleName(name);
    connect(this, &KitButton::hoveredChanged, this, [this] { update(); });
}

void ServiceStatusDot::setState(PopoverColor color, const QString& stateWords)
{
    m_color = color;
    //% "%1 status: %2"
    setAccessibleName(qtTrId("popover.a11y.service_status").arg(m_name, stateWords));
    update();
}

QSize ServiceStatusDot::sizeHint() const
{
    const QFontMetrics fm(font());
    return {6 + 4 + fm.horizontalAdvance(m_name) + 4, fm.height() + 2};
}

void ServiceStatusDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(tint(m_color));
    p.drawEllipse(QRectF(2, box.center().y() - 3, 6, 6));
    p.setFont(font());
    p.setPen(isHovered() ? primary() : secondary());
    p.drawText(box.adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_name);
    paintFocusRing(p, box, 4);
}

ServiceStatusCard::ServiceStatusCard(const QString& claudeURL, const QString& spendLarkURL, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("serviceStatusCard"));
    auto* l = hbox(this, 10, {10, 6, 10, 6});
    m_claude = new ServiceStatusDot(QStringLiteral("Claude"), claudeURL, this);
    m_claude->setObjectName(QStringLiteral("claudeStatusDot"));
    m_spendLark = new ServiceStatusDot(QStringLiteral("Spendlark"), spendLarkURL, this);
    m_spendLark->setObjectName(QStringLiteral("spendLarkStatusDot"));
    m_age = textLabel(kitFont(9), [] { return secondary(); }, this, false);
    m_age->setObjectName(QStringLiteral("lastCheckedText"));
    m_age->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    l->addWidget(m_claude);
    l->addWidget(m_spendLark);
    l->addStretch(1);
    l->addWidget(m_age);
}

void ServiceStatusCard::apply(const ServiceStatusState& state)
{
    m_claude->setState(state.claudeColor, claudeStatusWords(state.claudeIndicator));
    m_spendLark->setState(state.spendLarkColor, spendLarkStatusWords(state.spendLarkIndicator));
    m_age->setText(state.lastCheckedText);
    showOrHide(m_age, !state.lastCheckedText.isEmpty());
}

QString ServiceStatusCard::ageText() const { return m_age->isVisibleTo(this) ? m_age->text() : QString(); }

void ServiceStatusCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    strokeRoundedInside(p, QRectF(rect()), 8, SystemColors::withAlpha(primary(), 0.10 / primary().alphaF()), 0.5);
}

PopoverDivider::PopoverDivider(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PopoverDivider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRectF(16, 0, std::max(0, width() - 32), 1), DesignTokens::Colors::cardBorder());
}

// ---- BypassButton --------------------------------------------------------------------------

BypassButton::BypassButton(QWidget* parent) : KitButton(parent)
{
    setObjectName(QStringLiteral("bypassButton"));
    setFont(kitFont(9, QFont::DemiBold));
    setBypassEnabled(false);
}

void BypassButton::setBypassEnabled(bool enabled)
{
    m_enabled = enabled;
    setText(bypassButtonTitle(enabled));
    setToolTip(bypassButtonHelp(enabled));
    setAccessibleName(text());
    setAccessibleDescription(toolTip());
    updateGeometry();
    update();
}

QColor BypassButton::capsuleColor(bool bypassEnabled)
{
    return SystemColors::withAlpha(bypassEnabled ? SystemColors::green() : SystemColors::orange(), 0.12);
}

QColor BypassButton::textColor(bool bypassEnabled)
{
    const QColor hue = bypassEnabled ? SystemColors::green() : SystemColors::orange();
    return readable(hue, SystemColors::over(capsuleColor(bypassEnabled), popoverBackground()), 4.5);
}

QSize BypassButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 12, fm.height() + 4};
}

void BypassButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    fillRounded(p, box, box.height() / 2, capsuleColor(m_enabled));
    p.setFont(font());
    p.setPen(textColor(m_enabled));
    p.drawText(box, Qt::AlignCenter, text());
    paintFocusRing(p, box, box.height() / 2);
}

// ---- CertHealthCard / Section --------------------------------------------------------------

CertHealthCard::CertHealthCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("certHealthCard"));
    auto* l = vbox(this, 6, {14, 8, 14, 8});
    auto* header = new QWidget(this);
    auto* hl = hbox(header, 8);
    m_icon = nullptr;
    auto* icon = new SymbolGlyph(QStringLiteral("exclamationmark.triangle.fill"), 11, [this] { return m_state.accent; }, header);
    icon->setObjectName(QStringLiteral("certIcon"));
    m_title = textLabel(kitFont(11, QFont::DemiBold), [] { return primary(); }, header, true);
    m_title->setObjectName(QStringLiteral("certTitle"));
    auto* dismiss = new SymbolButton(QStringLiteral("xmark"), 8, header);
    dismiss->setObjectName(QStringLiteral("certDismissButton"));
    //% "Dismiss"
    dismiss->setToolTip(qtTrId("popover.cert.dismiss"));
    dismiss->setAccessibleName(dismiss->toolTip());
    m_dismiss = dismiss;
    hl->addWidget(icon, 0, Qt::AlignVCenter);
    hl->addWidget(m_title, 1);
    hl->addWidget(dismiss, 0, Qt::AlignTop);
    l->addWidget(header);

    m_detail = textLabel(kitFont(10), [] { return secondary(); }, this, true);
    m_detail->setObjectName(QStringLiteral("certDetail"));
    l->addWidget(m_detail);

    m_actionRow = new QWidget(this);
    auto* al = hbox(m_actionRow, 8, {0, 2, 0, 0});
    auto* fix = new QPushButton(m_actionRow);
    fix->setObjectName(QStringLiteral("certFixButton"));
    fix->setFont(kitFont(10, QFont::DemiBold));
    fix->setAutoDefault(false);
    m_fix = fix;
    m_progress = new SpinnerView(12, m_actionRow);
    m_progress->setObjectName(QStringLiteral("certProgress"));
    al->addWidget(fix);
    al->addWidget(m_progress);
    al->addStretch(1);
    l->addWidget(m_actionRow);

    m_hint = textLabel(kitFont(9), [] { return secondary(); }, this, true);
    m_hint->setObjectName(QStringLiteral("certHint"));
    l->addWidget(m_hint);
    m_outcome = textLabel(kitFont(9, QFont::Medium), [this] {
        const QColor card = SystemColors::over(SystemColors::withAlpha(m_state.accent, 0.12), popoverBackground());
        return readable(m_state.accent, card, 4.5);
    }, this, true);
    m_outcome->setObjectName(QStringLiteral("certOutcome"));
    m_outcome->setContentsMargins(0, 2, 0, 0);
    l->addWidget(m_outcome);

    connect(fix, &QPushButton::clicked, this, [this] {
        if (onFix)
            onFix();
    });
    connect(dismiss, &QAbstractButton::clicked, this, [this] {
        if (onDismiss)
            onDismiss();
    });
    Q_UNUSED(m_icon);
}

void CertHealthCard::apply(const CertCardState& s)
{
    m_state = s;
    if (auto* icon = findChild<QWidget*>(QStringLiteral("certIcon")))
        qobject_cast<SymbolGlyph*>(icon)->set(s.icon, [this] { return m_state.accent; });
    m_title->setText(s.title);
    m_detail->setText(s.detail);
    showOrHide(m_dismiss, s.isResolved && s.showsDismiss);
    showOrHide(m_actionRow, !s.isResolved);
    m_fix->setText(s.buttonTitle);
    m_fix->setAccessibleName(s.buttonTitle);
    m_fix->setEnabled(s.buttonEnabled);
    showOrHide(m_progress, s.showsProgress);
    m_hint->setText(s.hint);
    showOrHide(m_hint, !s.isResolved && !s.hint.isEmpty());
    m_outcome->setText(s.outcomeText.value_or(QString()));
    showOrHide(m_outcome, !s.isResolved && s.outcomeText.has_value());
    setAccessibleName(s.title);
    setAccessibleDescription(s.detail);
    update();
}

void CertHealthCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), 6, SystemColors::withAlpha(m_state.accent, 0.12));
}

CertHealthSection::CertHealthSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("certHealthSection"));
    auto* l = vbox(this, 0, {14, 4, 14, 0});
    m_card = new CertHealthCard(this);
    l->addWidget(m_card);
    hide();
}

void CertHealthSection::apply(const CertCardState& state)
{
    // A repair can end while the card is already on screen: its outcome is shown then too.
    const bool outcomeAppeared = state.isResolved && !m_card->state().isResolved;
    if (state != m_card->state() || !m_shown)
        m_card->apply(state);
    showOrHide(this, state.visible);
    if (state.visible && (!m_shown || outcomeAppeared)) {
        m_shown = true;
        if (onShown)
            onShown();
    } else if (!state.visible) {
        m_shown = false;
    }
}

// ---- StatusBannerView ----------------------------------------------------------------------

StatusBannerView::StatusBannerView(QWidget* parent) : KitButton(parent)
{
    setObjectName(QStringLiteral("statusBanner"));
    setFont(kitFont(11, QFont::Medium));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StatusBannerView::setBanner(const QString& icon, const QString& message, PopoverColor color, bool showChevron, bool tappable)
{
    m_icon = icon;
    m_message = message;
    m_color = color;
    m_chevron = showChevron && tappable;
    setEnabled(true);
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleName(message);
    setAccessibleRole(tappable ? QAccessible::Button : QAccessible::AlertMessage);
    updateGeometry();
    update();
}

QRectF StatusBannerView::textRect(const QRectF& box) const
{
    const double left = 14 + 12 + 8;
    const double right = 14 + (m_chevron ? 8 + 10 : 0);
    return box.adjusted(left, 6, -right, -6);
}

int StatusBannerView::heightForWidth(int width) const
{
    // As many lines as the message takes: a translation runs longer than the English, and its
    // end (where to go next) must not be cut off.
    const QRectF text = textRect(QRectF(0, 0, width, 100));
    const WrappedText w = wrap(m_message, font(), text.width());
    return int(std::ceil(std::max(w.height, 14.0))) + 12;
}

QStringList StatusBannerView::lines() const
{
    const WrappedText w = wrap(m_message, font(), textRect(QRectF(rect())).width());
    return QStringList(w.lines.begin(), w.lines.end());
}

QSize StatusBannerView::sizeHint() const { return {252, heightForWidth(252)}; }

QSize StatusBannerView::minimumSizeHint() const { return {100, heightForWidth(252)}; }

void StatusBannerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const QColor hue = tint(m_color);
    fillRounded(p, box, 6, SystemColors::withAlpha(hue, 0.12));
    SymbolIcons::paint(p, QRectF(14, box.center().y() - 6, 12, 12), m_icon, 11, hue);
    const QRectF text = textRect(box);
    const WrappedText w = wrap(m_message, font(), text.width());
    p.setFont(font());
    p.setPen(primary());
    const double lineHeight = QFontMetricsF(font()).lineSpacing();
    double y = box.center().y() - w.height / 2;
    for (const QString& line : w.lines) {
        p.drawText(QRectF(text.left(), y, text.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    if (m_chevron)
        SymbolIcons::paint(p, QRectF(box.right() - 14 - 10, box.center().y() - 5, 10, 10), QStringLiteral("chevron.right"), 9,
                           secondary());
    paintFocusRing(p, box, 6);
}

// ---- ViewedProfileRow ----------------------------------------------------------------------

ViewedProfileRow::ViewedProfileRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewedProfileRow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ViewedProfileRow::apply(const ViewedProfileRowState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    //% "Showing %1"
    QString name = qtTrId("popover.a11y.viewed_profile").arg(state.name);
    if (state.isActive)
        //% "Active"
        name += QStringLiteral(", ") + qtTrId("popover.active");
    setAccessibleName(name);
    update();
}

QSize ViewedProfileRow::sizeHint() const { return {260, 20 + 12}; }

void ViewedProfileRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    fillRounded(p, box, 6, SystemColors::withAlpha(primary(), 0.03 / primary().alphaF()));
    const QColor accent = SystemColors::accent();
    const QColor rowBackground = SystemColors::over(SystemColors::withAlpha(primary(), 0.03 / primary().alphaF()), popoverBackground());
    const QRectF circle(14, box.center().y() - 10, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(SystemColors::withAlpha(accent, 0.15));
    p.drawEllipse(circle);
    p.setFont(kitFont(8, QFont::Bold));
    p.setPen(readable(accent, SystemColors::over(SystemColors::withAlpha(accent, 0.15), rowBackground), 3.0));
    p.drawText(circle, Qt::AlignCenter, m_state.initials);

    double right = box.right() - 14;
    if (m_state.isActive) {
        const QFont badgeFont = kitFont(8, QFont::DemiBold);
        const QString badge = qtTrId("popover.active");
        const QFontMetricsF fm(badgeFont);
        const QRectF capsule(right - fm.horizontalAdvance(badge) - 10, box.center().y() - (fm.height() + 4) / 2,
                             fm.horizontalAdvance(badge) + 10, fm.height() + 4);
        fillRounded(p, capsule, capsule.height() / 2, SystemColors::withAlpha(accent, 0.12));
        p.setFont(badgeFont);
        p.setPen(readable(accent, SystemColors::over(SystemColors::withAlpha(accent, 0.12), rowBackground), 4.5));
        p.drawText(capsule, Qt::AlignCenter, badge);
        right = capsule.left() - 8;
    }
    const QFont nameFont = kitFont(11, QFont::DemiBold);
    p.setFont(nameFont);
    p.setPen(primary());
    const QRectF nameBox(circle.right() + 8, box.top(), std::max(0.0, right - circle.right() - 8), box.height());
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(nameFont).elidedText(m_state.name, Qt::ElideRight, nameBox.width()));
}

// ---- PopoverEmptyStateView -----------------------------------------------------------------

PopoverEmptyStateView::PopoverEmptyStateView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyState"));
    auto* l = vbox(this, 8, {14, 20, 14, 20});
    auto* icon = new SymbolGlyph(QStringLiteral("key.slash"), 22, [] { return secondary(); }, this);
    l->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = textLabel(kitFont(13, QFont::Medium), [] { return primary(); }, this, true);
    title->setObjectName(QStringLiteral("emptyStateTitle"));
    //% "No credentials yet"
    title->setText(qtTrId("popover.empty_state.no_credentials.title"));
    title->setAlignment(Qt::AlignHCenter);
    auto* message = textLabel(kitFont(11), [] { return secondary(); }, this, true);
    message->setObjectName(QStringLiteral("emptyStateMessage"));
    //% "Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here."
    message->setText(qtTrId("popover.empty_state.no_credentials.message"));
    message->setAlignment(Qt::AlignHCenter);
    l->addWidget(title);
    l->addWidget(message);
}

// ---- MonitorStatusRow / Bar ----------------------------------------------------------------

MonitorStatusRow::MonitorStatusRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("monitorStatusRow"));
    auto* l = hbox(this, 8, {10, 8, 10, 8});
    auto* icon = new SymbolGlyph(QStringLiteral("exclamationmark.triangle.fill"), 12, [this] { return tint(m_color); }, this);
    icon->setObjectName(QStringLiteral("rowIcon"));
    m_icon = nullptr;
    m_text = textLabel(kitFont(11, QFont::Medium), [] { return primary(); }, this, true);
    m_text->setObjectName(QStringLiteral("monitorRowText"));
    m_bypass = new BypassButton(this);
    l->addWidget(icon, 0, Qt::AlignTop);
    l->addWidget(m_text, 1, Qt::AlignTop);
    l->addWidget(m_bypass, 0, Qt::AlignTop);
}

void MonitorStatusRow::apply(const MonitorStripState& s)
{
    m_color = s.color;
    if (auto* icon = findChild<QWidget*>(QStringLiteral("rowIcon")))
        qobject_cast<SymbolGlyph*>(icon)->set(s.icon, [this] { return tint(m_color); });
    m_text->setText(s.text);
    m_text->setToolTip(s.helpText);
    m_text->setAccessibleDescription(s.helpText);
    showOrHide(m_bypass, s.bypassButtonVisible);
    m_bypass->setBypassEnabled(s.bypassEnabled);
    setAccessibleName(s.text);
    update();
}

void MonitorStatusRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const QColor hue = tint(m_color);
    fillRounded(p, box, 8, SystemColors::withAlpha(hue, 0.12));
    strokeRoundedInside(p, box, 8, SystemColors::withAlpha(hue, 0.30), 0.5);
}

MonitorStatusBar::MonitorStatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("monitorStatusBar"));
    auto* l = vbox(this, 0);
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("monitorStrip"));
    auto* sl = vbox(m_strip, 0);
    sl->addWidget(new PopoverDivider(m_strip));
    auto* line = new QWidget(m_strip);
    auto* ll = hbox(line, 8, {14, 6, 14, 6});
    m_dot = new DotView(line);
    m_dot->setObjectName(QStringLiteral("monitorDot"));
    m_stripText = textLabel(kitFont(10, QFont::Medium), [] { return secondary(); }, line, false);
    m_stripText->setObjectName(QStringLiteral("monitorStripText"));
    m_stripBypass = new BypassButton(line);
    ll->addWidget(m_dot, 0, Qt::AlignVCenter);
    ll->addWidget(m_stripText, 1);
    ll->addWidget(m_stripBypass, 0, Qt::AlignVCenter);
    sl->addWidget(line);
    l->addWidget(m_strip);
    auto* rowBox = new QWidget(this);
    auto* rl = vbox(rowBox, 0, {10, 6, 10, 6});
    m_row = new MonitorStatusRow(rowBox);
    rl->addWidget(m_row);
    l->addWidget(rowBox);
    rowBox->hide();
    m_strip->hide();
    hide();
    for (BypassButton* b : {m_stripBypass, m_row->bypassButton()})
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (onToggleBypass)
                onToggleBypass();
        });
}

BypassButton* MonitorStatusBar::bypassButton() const
{
    if (!m_state.visible || !m_state.bypassButtonVisible)
        return nullptr;
    return m_state.isAlert ? m_row->bypassButton() : m_stripBypass;
}

void MonitorStatusBar::apply(const MonitorStripState& s)
{
    if (s == m_state && isVisibleTo(parentWidget()) == s.visible)
        return;
    m_state = s;
    showOrHide(this, s.visible);
    showOrHide(m_strip, s.visible && !s.isAlert);
    showOrHide(m_row->parentWidget(), s.visible && s.isAlert);
    if (!s.visible)
        return;
    if (s.isAlert) {
        m_row->apply(s);
    } else {
        static_cast<DotView*>(m_dot)->set(s.color);
        m_stripText->setText(s.text);
        m_stripText->setToolTip(s.helpText);
        showOrHide(m_stripBypass, s.bypassButtonVisible);
        m_stripBypass->setBypassEnabled(s.bypassEnabled);
        m_strip->setAccessibleName(s.text);
    }
}
