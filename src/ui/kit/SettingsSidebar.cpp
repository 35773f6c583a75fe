#include "SettingsSidebar.h"

#include "AppEvents.h"
#include "BuildInfo.h"
#include "DesignTokens.h"
#include "ProfileManager.h"
#include "SecretStore.h"
#include "SymbolIcons.h"
#include "WindowControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr double kRowFont = 11;

TokenLabel* sidebarHeader(const QString& text, QWidget* parent)
{
    auto* l = new TokenLabel(text, kitFont(9, QFont::Medium), SystemColors::secondaryLabel, TokenLabel::Role::secondary, parent);
    l->setElide(Qt::ElideRight);
    return l;
}

QVBoxLayout* padded(QWidget* child, int left, int top, int right, int bottom)
{
    auto* l = new QVBoxLayout;
    l->setContentsMargins(left, top, right, bottom);
    l->setSpacing(0);
    l->addWidget(child);
    return l;
}

// Empties a layout, deleting its widgets (all but `keep`) and nested layouts.
void clearLayout(QLayout* layout, QWidget* keep)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget(); w && w != keep)
            delete w;
        else if (QLayout* l = item->layout())
            clearLayout(l, keep);
        delete item;
    }
}

QColor hoverFill() { return SystemColors::withAlpha(SystemColors::label(), 0.06 / 0.85); }

} // namespace

// ---------------------------------------------------------------------------------------
// Row faces

SidebarRow::SidebarRow(const QString& icon, const QString& title, QWidget* parent)
    : KitButton(parent)
    , m_icon(icon)
    , m_title(title)
{
    setText(title);
    setCheckable(true);
    setAccessibleRole(QAccessible::PageTab);
    setFont(kitFont(kRowFont));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SidebarRow::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    update();
}

QSize SidebarRow::sizeHint() const
{
    QFont f = font();
    f.setWeight(QFont::Medium);
    const QFontMetrics fm(f);
    const int content = std::max(fm.height(), 12);
    const int dot = dotColor() ? 5 + 8 : 0;
    return {4 + 8 + 12 + 8 + fm.horizontalAdvance(m_title) + dot + 8 + 4, 1 + 4 + content + 4 + 1};
}

QSize SidebarRow::minimumSizeHint() const { return {4 + 8 + 12 + 8 + 20 + 8 + 4, sizeHint().height()}; }

QColor SidebarRow::iconColor() const { return isSelected() ? QColor(Qt::white) : SystemColors::secondaryLabel(); }

void SidebarRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(4, 1, -4, -1);
    const bool selected = isSelected();
    fillRounded(p, face, 4, selected ? SettingsColors::primary() : isHovered() ? hoverFill() : QColor(Qt::transparent));

    const QRectF content = face.adjusted(8, 4, -8, -4);
    SymbolIcons::paint(p, QRectF(content.left(), content.top(), 12, content.height()), m_icon, kRowFont, iconColor());

    double right = content.right();
    if (const auto dot = dotColor()) {
        p.setPen(Qt::NoPen);
        p.setBrush(*dot);
        p.drawEllipse(QRectF(right - 5, content.center().y() - 2.5, 5, 5));
        right -= 5 + 8;
    }
    QFont f = font();
    f.setWeight(selected ? QFont::Medium : QFont::Normal);
    p.setFont(f);
    p.setPen(selected ? QColor(Qt::white) : SystemColors::label());
    const QRectF textRect(content.left() + 12 + 8, content.top(), right - content.left() - 20, content.height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(f).elidedText(m_title, Qt::ElideRight, int(textRect.width())));
    paintFocusRing(p, face, 4);
}

CredentialMiniCard::CredentialMiniCard(const QString& icon, const QString& title, bool isConnected, bool isSelected, QWidget* parent)
    : SidebarRow(icon, title, parent)
    , m_connected(isConnected)
{
    setSelected(isSelected);
    updateAccessibleName();
}

void CredentialMiniCard::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    updateAccessibleName();
    update();
}

void CredentialMiniCard::updateAccessibleName()
{
    //% "%1, configured"
    //~ Spoken name of a credential card whose credential is set.
    const QString configured = qtTrId("sidebar.card.configured");
    //% "%1, missing"
    const QString missing = qtTrId("sidebar.card.missing");
    setAccessibleName((m_connected ? configured : missing).arg(title()));
}

QColor CredentialMiniCard::iconColor() const
{
    if (isSelected())
        return Qt::white;
    return m_connected ? SettingsColors::success() : SystemColors::gray();
}

std::optional<QColor> CredentialMiniCard::dotColor() const
{
    if (isSelected())
        return QColor(255, 255, 255, 230);
    return m_connected ? SettingsColors::success() : SystemColors::withAlpha(SystemColors::gray(), 0.3);
}

SettingMiniButton::SettingMiniButton(const QString& icon, const QString& title, bool isSelected, QWidget* parent)
    : SidebarRow(icon, title, parent)
{
    setSelected(isSelected);
}

SidebarItem::SidebarItem(const QString& icon, const QString& title, const QString& description, bool isSelected,
                         std::function<void()> action, QWidget* parent)
    : SidebarRow(icon, title, parent)
{
    setSelected(isSelected);
    setToolTip(description);
    setAccessibleDescription(description);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });
}

// ---------------------------------------------------------------------------------------
// Credential cards

ProfileCredentialCardsRow::ProfileCredentialCardsRow(Binding<SettingsSection> selectedSection, const SettingsContext& context,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_selection(std::move(selectedSection))
    , m_context(context)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const char* const icons[] = {"key.fill", "dollarsign.circle.fill", "terminal.fill", "bubble.left.and.text.bubble.right.fill",
                                 "cloud.fill"};
    for (int i = 0; i < 5; ++i) {
        auto* card = new CredentialMiniCard(QString::fromLatin1(icons[i]), SettingsSections::title(section(i)), false, false, this);
        card->setObjectName(QStringLiteral("card_") + SettingsSections::rawValue(section(i)));
        const SettingsSection target = section(i);
        connect(card, &QAbstractButton::clicked, this, [this, target] { m_selection.set(target); });
        column->addWidget(card);
        m_cards << card;
    }

    // Cards 1 and 2 show stored credentials: take a save or removal on a credential page.
    AppEvents::shared().observe(AppEvents::credentialsChanged, this, [this] {
        loadCredentials();
        refresh();
    });
}

SettingsSection ProfileCredentialCardsRow::section(int index)
{
    static const SettingsSection sections[] = {SettingsSection::claudeAI, SettingsSection::apiConsole,
                                               SettingsSection::cliAccount, SettingsSection::chatGPT,
                                               SettingsSection::spendLarkKey};
    return sections[std::clamp(index, 0, 4)];
}

bool ProfileCredentialCardsRow::isConnected(int index, const std::optional<ProfileCredentials>& credentials,
                                            const std::optional<Profile>& activeProfile, bool ingestKeyStored)
{
    switch (index) {
    case 0: return credentials && credentials->claudeSessionKey && credentials->organizationId;
    case 1: return credentials && credentials->apiSessionKey.has_value();
    case 2: return activeProfile && activeProfile->hasCliAccount;
    case 3: return activeProfile && activeProfile->openAITokenSetJSON.has_value();
    case 4: return ingestKeyStored;
    default: return false;
    }
}

void ProfileCredentialCardsRow::loadCredentials()
{
    if (!m_context.profileManager)
        return;
    const auto& active = m_context.profileManager->activeProfile();
    if (!active)
        return;
    m_loadedFor = active->id;
    // The profile manager holds what the credential pages saved; no keyring is read here.
    try {
        m_credentials = m_context.profileManager->loadCredentials(active->id);
    } catch (...) {
        m_credentials = std::nullopt;
    }
}

void ProfileCredentialCardsRow::refresh()
{
    std::optional<Profile> active;
    if (m_context.profileManager)
        active = m_context.profileManager->activeProfile();
    if (active && m_loadedFor != active->id)
        loadCredentials();
    const bool ingestKey = m_context.secretStore && m_context.secretStore->exists(SecretIdentifier::ingestApiKey());
    const SettingsSection selected = m_selection.get();
    for (int i = 0; i < m_cards.size(); ++i) {
        m_cards[i]->setConnected(isConnected(i, m_credentials, active, ingestKey));
        m_cards[i]->setSelected(selected == section(i));
    }
}

// ---------------------------------------------------------------------------------------
// Profile block

ProfileSectionContainer::ProfileSectionContainer(Binding<SettingsSection> selectedSection, const SettingsContext& context,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_selection(std::move(selectedSection))
    , m_context(context)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_cards = new ProfileCredentialCardsRow(m_selection, m_context, this);
    m_cards->setObjectName(QStringLiteral("credentialCards"));
    m_cards->loadCredentials();
}

void ProfileSectionContainer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fillRounded(p, rect(), 6, SystemColors::withAlpha(SystemColors::label(), 0.04 / 0.85));
    strokeRoundedInside(p, rect(), 6, SystemColors::withAlpha(SystemColors::label(), 0.08 / 0.85), 1);
}

void ProfileSectionContainer::refresh()
{
    const bool picker = m_context.preferences && SettingsSections::showsProfilePicker(*m_context.preferences);
    const QList<SettingsSection> sections =
        m_context.preferences ? SettingsSections::visibleProfileSections(*m_context.preferences) : SettingsSections::profileSections();
    if (!m_built || picker != m_builtPicker || sections != m_builtSections) {
        m_builtPicker = picker;
        m_builtSections = sections;
        rebuild();
    }
    if (m_picker)
        fillPicker();
    m_cards->refresh();
    const SettingsSection selected = m_selection.get();
    for (auto* b : m_profileButtons)
        b->setSelected(SettingsSections::fromRawValue(b->property("section").toString()) == selected);
}

void ProfileSectionContainer::rebuild()
{
    m_built = true;
    // Everything but the cards row is made anew; the row keeps its loaded credentials.
    clearLayout(m_layout, m_cards);
    m_picker = nullptr;
    m_profileButtons.clear();

    if (m_builtPicker) {
        auto* block = new QWidget(this);
        auto* v = new QVBoxLayout(block);
        v->setContentsMargins(8, 8, 8, 8);
        v->setSpacing(4);
        //% "Active Profile"
        const QString header = qtTrId("section.active_profile");
        v->addWidget(sidebarHeader(header, block));
        m_picker = new QComboBox(block);
        m_picker->setObjectName(QStringLiteral("profilePicker"));
        m_picker->setAccessibleName(header);
        m_picker->setFont(kitFont(11));
        m_picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_picker->setMinimumContentsLength(6);
        v->addWidget(m_picker);
        m_layout->addWidget(block);
        auto* divider = new QWidget(this);
        auto* d = new QVBoxLayout(divider);
        d->setContentsMargins(8, 0, 8, 0);
        d->addWidget(makeDivider(divider));
        m_layout->addWidget(divider);
        connect(m_picker, &QComboBox::activated, this, [this](int index) {
            const QUuid id = QUuid::fromString(m_picker->itemData(index).toString());
            QPointer<ProfileSectionContainer> self(this);
            ProfileManager* manager = m_context.profileManager;
            // The switch runs on a later turn of the main loop; the picker shows whatever the
            // manager then publishes as active.
            QMetaObject::invokeMethod(
                this,
                [self, manager, id] {
                    if (manager)
                        manager->activateProfile(id);
                    if (self && self->m_picker)
                        self->fillPicker();
                },
                Qt::QueuedConnection);
        });
    }

    auto* cardsBlock = new QVBoxLayout;
    cardsBlock->setSpacing(4);
    cardsBlock->setContentsMargins(0, 0, 0, 0);
    //% "Credentials"
    auto* cardsHeader = sidebarHeader(qtTrId("section.credentials"), this);
    cardsBlock->addLayout(padded(cardsHeader, 8, 6, 8, 0));
    cardsBlock->addLayout(padded(m_cards, 8, 0, 8, 4));
    m_layout->addLayout(cardsBlock);

    if (!m_builtSections.isEmpty()) {
        auto* divider = new QWidget(this);
        auto* d = new QVBoxLayout(divider);
        d->setContentsMargins(8, 0, 8, 0);
        d->addWidget(makeDivider(divider));
        m_layout->addWidget(divider);

        auto* block = new QWidget(this);
        auto* v = new QVBoxLayout(block);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        //% "Settings"
        v->addLayout(padded(sidebarHeader(qtTrId("section.settings"), block), 8, 6, 8, 0));
        auto* buttons = new QVBoxLayout;
        buttons->setContentsMargins(8, 0, 8, 4);
        buttons->setSpacing(4);
        for (SettingsSection s : m_builtSections) {
            auto* b = new SettingMiniButton(SettingsSections::icon(s), SettingsSections::title(s), false, block);
            b->setObjectName(QStringLiteral("page_") + SettingsSections::rawValue(s));
            b->setProperty("section", SettingsSections::rawValue(s));
            b->setToolTip(SettingsSections::description(s));
            b->setAccessibleDescription(SettingsSections::description(s));
            connect(b, &QAbstractButton::clicked, this, [this, s] { m_selection.set(s); });
            buttons->addWidget(b);
            m_profileButtons << b;
        }
        v->addLayout(buttons);
        m_layout->addWidget(block);
    }
}

void ProfileSectionContainer::fillPicker()
{
    if (!m_picker || !m_context.profileManager)
        return;
    const QSignalBlocker block(m_picker);
    m_picker->clear();
    const auto& active = m_context.profileManager->activeProfile();
    int current = -1;
    for (const Profile& profile : m_context.profileManager->profiles()) {
        if (profile.hasCliAccount)
            m_picker->addItem(QIcon(SymbolIcons::pixmap(QStringLiteral("checkmark.seal.fill"), 9, SettingsColors::success(),
                                                        devicePixelRatioF())),
                              profile.name, profile.id.toString());
        else
            m_picker->addItem(profile.name, profile.id.toString());
        if (active && active->id == profile.id)
            current = m_picker->count() - 1;
    }
    m_picker->setCurrentIndex(current);
}

QList<QWidget*> ProfileSectionContainer::focusOrder() const
{
    QList<QWidget*> list;
    if (m_picker)
        list << m_picker;
    for (int i = 0; i < 5; ++i)
        list << m_cards->card(i);
    for (auto* b : m_profileButtons)
        list << b;
    return list;
}

// ---------------------------------------------------------------------------------------
// Application pages

AppSettingsSection::AppSettingsSection(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent)
    : QWidget(parent)
    , m_selection(std::move(selectedSection))
    , m_context(context)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
}

void AppSettingsSection::refresh()
{
    const QList<SettingsSection> sections =
        m_context.preferences ? SettingsSections::sharedSections(*m_context.preferences) : QList<SettingsSection>{};
    if (!m_isBuilt || sections != m_built) {
        m_isBuilt = true;
        m_built = sections;
        clearLayout(m_layout, nullptr);
        m_items.clear();
        //% "App"
        m_layout->addLayout(padded(sidebarHeader(qtTrId("section.app"), this), 4, 0, 4, 0));
        for (SettingsSection s : sections) {
            auto* item = new SidebarItem(SettingsSections::icon(s), SettingsSections::title(s), SettingsSections::description(s),
                                         false, [this, s] { m_selection.set(s); }, this);
            item->setObjectName(QStringLiteral("app_") + SettingsSections::rawValue(s));
            item->setProperty("section", SettingsSections::rawValue(s));
            m_layout->addWidget(item);
            m_items << item;
        }
    }
    const SettingsSection selected = m_selection.get();
    for (auto* item : m_items)
        item->setSelected(SettingsSections::fromRawValue(item->property("section").toString()) == selected);
}

// ---------------------------------------------------------------------------------------
// Bottom bar

BottomBarButton::BottomBarButton(BottomBarSection* bar, const QString& key, const QString& icon, const QString& label,
                                 std::optional<QColor> hoverColor, QWidget* parent)
    : KitButton(parent)
    , m_bar(bar)
    , m_key(key)
    , m_icon(icon)
    , m_label(label)
    , m_hoverColor(std::move(hoverColor))
{
    setText(label);
    setCheckable(true);
    setAccessibleRole(key == QLatin1String("quit") ? QAccessible::Button : QAccessible::PageTab);
    setFont(kitFont(8, QFont::Medium));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(36);
    connect(this, &KitButton::hoveredChanged, this, [this](bool hovered) {
        if (hovered)
            m_bar->setHoveredItem(m_key);
        else
            m_bar->setHoveredItem(std::nullopt);
    });
}

void BottomBarButton::setSelected(bool selected)
{
    if (selected != isChecked()) {
        setChecked(selected);
        update();
    }
}

QSize BottomBarButton::sizeHint() const { return {QFontMetrics(font()).horizontalAdvance(m_label) + 8, 36}; }
QSize BottomBarButton::minimumSizeHint() const { return {24, 36}; }

void BottomBarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool selected = isSelected();
    const bool hovered = m_bar->hoveredItem() == m_key;
    const QRectF r = rect();
    QColor fill = Qt::transparent;
    if (selected)
        fill = SettingsColors::primary();
    else if (hovered)
        fill = m_hoverColor ? *m_hoverColor : hoverFill();
    fillRounded(p, r, 4, fill);

    const QFontMetrics fm(font());
    const double block = 14 + 2 + fm.height();
    const double top = (r.height() - block) / 2;
    QFont iconFont = kitFont(12, QFont::Medium);
    SymbolIcons::paint(p, QRectF(0, top, r.width(), 14), m_icon, 12,
                       selected ? QColor(Qt::white) : SystemColors::secondaryLabel());
    p.setFont(font());
    p.setPen(selected ? QColor(255, 255, 255, 230) : SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.7));
    const QRectF text(2, top + 16, r.width() - 4, fm.height());
    p.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, fm.elidedText(m_label, Qt::ElideRight, int(text.width())));
    paintFocusRing(p, r, 4);
}

BottomBarSection::BottomBarSection(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent)
    : QWidget(parent)
    , m_selection(std::move(selectedSection))
    , m_context(context)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // The version sits at the right end of a divider line and hides the line behind it.
    auto* versionLine = new QWidget(this);
    auto* line = new QHBoxLayout(versionLine);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto* rule = makeDivider(versionLine);
    line->addWidget(rule, 1, Qt::AlignVCenter);
    //% "v%1"
    auto* version = new TokenLabel(qtTrId("settings.version_format").arg(BuildInfo::version()), DesignTokens::Typography::tiny(),
                                   SystemColors::secondaryLabel, TokenLabel::Role::secondary, versionLine);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setContentsMargins(4, 0, 4, 0);
    version->setBackground(Materials::sidebar);
    line->addWidget(version, 0);
    column->addWidget(versionLine);

    m_row = new QWidget(this);
    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addWidget(m_row);
}

void BottomBarSection::setHoveredItem(const std::optional<QString>& item)
{
    if (item == m_hoveredItem)
        return;
    m_hoveredItem = item;
    for (auto* b : m_buttons)
        b->update();
}

void BottomBarSection::refresh()
{
    const QList<SettingsSection> items =
        m_context.preferences ? SettingsSections::bottomBarItems(*m_context.preferences) : QList<SettingsSection>{SettingsSection::debug};
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    if (!m_isBuilt || items != m_built) {
        m_isBuilt = true;
        m_built = items;
        clearLayout(row, nullptr);
        m_buttons.clear();
        m_hoveredItem.reset();
        for (SettingsSection s : items) {
            auto* b = new BottomBarButton(this, SettingsSections::rawValue(s), SettingsSections::icon(s),
                                          SettingsSections::shortLabel(s), std::nullopt, m_row);
            b->setObjectName(QStringLiteral("bottom_") + SettingsSections::rawValue(s));
            b->setToolTip(SettingsSections::title(s));
            b->setAccessibleName(SettingsSections::shortLabel(s));
            b->setAccessibleDescription(SettingsSections::title(s));
            connect(b, &QAbstractButton::clicked, this, [this, s] { m_selection.set(s); });
            row->addWidget(b, 1);
            m_buttons << b;
        }
        //% "Quit"
        const QString quit = qtTrId("common.quit");
        auto* q = new BottomBarButton(this, QStringLiteral("quit"), QStringLiteral("power"), quit,
                                      SystemColors::withAlpha(SystemColors::red(), 0.1), m_row);
        q->setObjectName(QStringLiteral("bottom_quit"));
        q->setToolTip(quit);
        q->setAccessibleName(quit);
        connect(q, &QAbstractButton::clicked, this, [this] {
            if (m_context.quit)
                m_context.quit();
        });
        row->addWidget(q, 1);
        m_buttons << q;
    }
    const SettingsSection selected = m_selection.get();
    for (auto* b : m_buttons)
        b->setSelected(b->key() == SettingsSections::rawValue(selected));
}

// ---------------------------------------------------------------------------------------
// The column

SettingsSidebar::SettingsSidebar(Binding<SettingsSection> selectedSection, const SettingsContext& context, QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(190);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* lights = new QHBoxLayout;
    lights->setContentsMargins(12, 12, 0, 0);
    lights->addWidget(new TrafficLightButtons(this));
    lights->addStretch(1);
    column->addLayout(lights);

    m_profile = new ProfileSectionContainer(selectedSection, context, this);
    m_profile->setObjectName(QStringLiteral("profileBlock"));
    column->addLayout(padded(m_profile, 12, 8, 12, 0));
    column->addStretch(1);
    m_app = new AppSettingsSection(selectedSection, context, this);
    m_app->setObjectName(QStringLiteral("appBlock"));
    column->addLayout(padded(m_app, 12, 0, 12, 0));
    m_bottom = new BottomBarSection(selectedSection, context, this);
    m_bottom->setObjectName(QStringLiteral("bottomBar"));
    column->addLayout(padded(m_bottom, 12, 4, 12, 8));

    if (context.profileManager) {
        connect(context.profileManager, &ProfileManager::profilesChanged, this, &SettingsSidebar::refresh);
        connect(context.profileManager, &ProfileManager::activeProfileChanged, this, &SettingsSidebar::refresh);
    }
    refresh();
}

void SettingsSidebar::refresh()
{
    m_profile->refresh();
    m_app->refresh();
    m_bottom->refresh();
    installNavigation();
}

QList<QWidget*> SettingsSidebar::entries() const
{
    QList<QWidget*> list = m_profile->focusOrder();
    for (auto* item : m_app->items())
        list << item;
    for (auto* b : m_bottom->buttons())
        list << b;
    return list;
}

void SettingsSidebar::installNavigation()
{
    const QList<QWidget*> list = entries();
    for (QWidget* w : list) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
    // Tab walks the entries top to bottom, whatever order they were made in.
    for (int i = 1; i < list.size(); ++i)
        QWidget::setTabOrder(list[i - 1], list[i]);
}

bool SettingsSidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    const bool down = key->key() == Qt::Key_Down;
    const bool up = key->key() == Qt::Key_Up;
    if (!down && !up)
        return false;
    // The picker uses the arrows for its own list.
    if (qobject_cast<QComboBox*>(watched))
        return false;
    QList<QWidget*> list;
    for (QWidget* w : entries())
        if (w->isVisibleTo(this))
            list << w;
    const int at = int(list.indexOf(static_cast<QWidget*>(watched)));
    if (at < 0)
        return false;
    const int next = down ? std::min(at + 1, int(list.size()) - 1) : std::max(at - 1, 0);
    list[next]->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
