#include "MultiProfileCards.h"

#include "AppEvents.h"
#include "DesignTokens.h"
#include "ProfilePageWidgets.h"
#include "MenuBarWidgets.h"
#include "ProfileManager.h"
#include "SettingToggle.h"
#include "SettingsComponents.h"
#include "SharedDataStore.h"
#include "ToggleSwitch.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

MultiProfileSettingsModel::MultiProfileSettingsModel(ProfileManager& manager, SharedDataStore& store, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_store(store)
{
}

void MultiProfileSettingsModel::postDisplayModeChanged() { AppEvents::shared().post(AppEvents::displayModeChanged); }

bool MultiProfileSettingsModel::isMultiMode() const { return m_manager.displayMode() == ProfileDisplayMode::multi; }

void MultiProfileSettingsModel::setMultiMode(bool on)
{
    m_manager.updateDisplayMode(on ? ProfileDisplayMode::multi : ProfileDisplayMode::single);
    postDisplayModeChanged();
}

int MultiProfileSettingsModel::selectedCount() const
{
    int count = 0;
    for (const auto& p : m_manager.profiles())
        count += p.isSelectedForDisplay ? 1 : 0;
    return count;
}

bool MultiProfileSettingsModel::toggleSelection(const QUuid& id)
{
    for (const auto& p : m_manager.profiles()) {
        if (p.id != id)
            continue;
        if (p.isSelectedForDisplay && selectedCount() < 2)
            return false;
        break;
    }
    m_manager.toggleProfileSelection(id);
    postDisplayModeChanged();
    return true;
}

void MultiProfileSettingsModel::setIconStyle(MultiProfileIconStyle style)
{
    MultiProfileDisplayConfig config = m_manager.multiProfileConfig();
    config.iconStyle = style;
    m_manager.updateMultiProfileConfig(config);
    postDisplayModeChanged();
}

bool MultiProfileSettingsModel::option(const MultiProfileDisplayConfig& config, Option option)
{
    switch (option) {
    case Option::showWeek: return config.showWeek;
    case Option::showProfileLabel: return config.showProfileLabel;
    case Option::useSystemColor: return config.useSystemColor;
    case Option::showTimeMarker: return config.showTimeMarker;
    case Option::usePaceColoring: return config.usePaceColoring;
    }
    return false;
}

void MultiProfileSettingsModel::setOption(Option option, bool value)
{
    MultiProfileDisplayConfig config = m_manager.multiProfileConfig();
    switch (option) {
    case Option::showWeek: config.showWeek = value; break;
    case Option::showProfileLabel: config.showProfileLabel = value; break;
    case Option::useSystemColor: config.useSystemColor = value; break;
    case Option::showTimeMarker: config.showTimeMarker = value; break;
    case Option::usePaceColoring: config.usePaceColoring = value; break;
    }
    m_manager.updateMultiProfileConfig(config);
    postDisplayModeChanged();
}

bool MultiProfileSettingsModel::autoSwitchEnabled() const { return m_store.loadAutoSwitchProfileEnabled(); }
void MultiProfileSettingsModel::setAutoSwitchEnabled(bool on) { m_store.saveAutoSwitchProfileEnabled(on); }

// --- cards -------------------------------------------------------------------------------

MultiProfileDisplayCard::MultiProfileDisplayCard(MultiProfileSettingsModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("MultiProfileDisplayCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* column = makeCardColumn(body, 16);

    m_modeToggle = new SettingToggle(
        //% "Show multiple profiles"
        qtTrId("multiprofile.enable_title"),
        //% "Show every selected profile in the tray at once instead of the active profile alone."
        qtTrId("multiprofile.enable_description"), SettingToggle::BadgeType::new_,
        Binding<bool>{[m = m_model] { return m->isMultiMode(); }, [m = m_model](const bool& on) { m->setMultiMode(on); }}, body);
    m_modeToggle->setObjectName(QStringLiteral("multiModeToggle"));
    column->addWidget(m_modeToggle);

    m_multiPart = new QWidget(body);
    m_multiPart->setObjectName(QStringLiteral("multiProfileOptions"));
    auto* multi = new QVBoxLayout(m_multiPart);
    multi->setContentsMargins(0, 0, 0, 0);
    multi->setSpacing(16);
    multi->addWidget(makeDivider(m_multiPart));

    auto* selection = new QVBoxLayout;
    selection->setSpacing(8);
    //% "Profiles to show"
    selection->addWidget(new TokenLabel(qtTrId("multiprofile.select_profiles"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                        TokenLabel::Role::secondary, m_multiPart));
    m_selectionRows = new QVBoxLayout;
    m_selectionRows->setSpacing(8);
    selection->addLayout(m_selectionRows);
    m_warning = new QWidget(m_multiPart);
    m_warning->setObjectName(QStringLiteral("atLeastOneWarning"));
    auto* warning = new QHBoxLayout(m_warning);
    warning->setContentsMargins(0, 4, 0, 0);
    warning->setSpacing(6);
    warning->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 10, SystemColors::orange, 0, m_warning), 0, Qt::AlignTop);
    //% "At least one profile must stay selected."
    auto* warningText = new TokenLabel(qtTrId("multiprofile.at_least_one"), kitFont(10), SystemColors::secondaryLabel,
                                       TokenLabel::Role::secondary, m_warning);
    warningText->setWordWrap(true);
    warning->addWidget(warningText, 1);
    selection->addWidget(m_warning);
    multi->addLayout(selection);

    auto* divider = new QWidget(m_multiPart);
    auto* dividerLayout = new QVBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 8, 0, 8);
    dividerLayout->addWidget(makeDivider(divider));
    multi->addWidget(divider);

    auto* styleGroup = new QVBoxLayout;
    styleGroup->setSpacing(8);
    //% "Icon style"
    styleGroup->addWidget(new TokenLabel(qtTrId("multiprofile.icon_style"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                         TokenLabel::Role::secondary, m_multiPart));
    m_style = new SegmentedPicker(
        {//% "Circles"
         qtTrId("multiprofile.style_circles"),
         //% "Bars"
         qtTrId("multiprofile.style_bars"),
         //% "Dots"
         qtTrId("multiprofile.style_dots"),
         //% "Percent"
         qtTrId("multiprofile.style_percent")},
        static_cast<int>(m_model->manager().multiProfileConfig().iconStyle),
        [m = m_model](int i) { m->setIconStyle(static_cast<MultiProfileIconStyle>(i)); }, m_multiPart);
    m_style->setObjectName(QStringLiteral("multiIconStylePicker"));
    styleGroup->addWidget(m_style);
    multi->addLayout(styleGroup);

    struct OptionRow {
        MultiProfileSettingsModel::Option option;
        const char* name;
        QString title;
        QString description;
    };
    using O = MultiProfileSettingsModel::Option;
    const OptionRow rows[] = {
        {O::showWeek, "showWeekToggle",
         //% "Show weekly usage"
         qtTrId("multiprofile.show_week"),
         //% "Add each profile's weekly usage to its icon."
         qtTrId("multiprofile.show_week_description")},
        {O::showProfileLabel, "showLabelToggle",
         //% "Show profile labels"
         qtTrId("multiprofile.show_label"),
         //% "Write each profile's initials under its icon."
         qtTrId("multiprofile.show_label_description")},
        {O::useSystemColor, "useSystemColorToggle",
         //% "Use the system colour"
         qtTrId("multiprofile.use_system_color"),
         //% "Draw the icons in the panel's text colour instead of usage colours."
         qtTrId("multiprofile.use_system_color_description")},
        {O::showTimeMarker, "showTimeMarkerToggle",
         //% "Show time marker"
         qtTrId("appearance.show_time_marker_title"),
         //% "Mark how much of the current window has passed."
         qtTrId("appearance.show_time_marker_description")},
        {O::usePaceColoring, "paceColoringToggle",
         //% "Pace colouring"
         qtTrId("appearance.pace_coloring_title"),
         //% "Colour usage by whether it runs ahead of the time passed."
         qtTrId("appearance.pace_coloring_description")},
    };
    for (const auto& row : rows) {
        const O option = row.option;
        auto* toggle = new SettingToggle(
            row.title, row.description, std::nullopt,
            Binding<bool>{[m = m_model, option] { return MultiProfileSettingsModel::option(m->manager().multiProfileConfig(), option); },
                          [m = m_model, option](const bool& on) { m->setOption(option, on); }},
            m_multiPart);
        toggle->setObjectName(QString::fromLatin1(row.name));
        multi->addWidget(toggle);
        m_options << toggle;
    }

    auto* info = new QHBoxLayout;
    info->setContentsMargins(0, 8, 0, 0);
    info->setSpacing(8);
    info->addWidget(new SymbolView(QStringLiteral("info.circle.fill"), 11, SystemColors::blue, 0, m_multiPart), 0, Qt::AlignTop);
    //% "The tray shows one icon per selected profile; click one to open its usage."
    auto* infoText = new TokenLabel(qtTrId("multiprofile.info"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, m_multiPart);
    infoText->setWordWrap(true);
    info->addWidget(infoText, 1);
    multi->addLayout(info);
    column->addWidget(m_multiPart);

    outer->addWidget(new SettingsSectionCard(
        //% "Multi-Profile Display"
        qtTrId("multiprofile.title"),
        //% "Show several profiles in the tray at once."
        qtTrId("multiprofile.subtitle"), body, this));

    ProfileManager& manager = m_model->manager();
    connect(&manager, &ProfileManager::displayModeChanged, this, &MultiProfileDisplayCard::refresh);
    connect(&manager, &ProfileManager::multiProfileConfigChanged, this, &MultiProfileDisplayCard::refresh);
    connect(&manager, &ProfileManager::profilesChanged, this, &MultiProfileDisplayCard::refresh);
    connect(&manager, &ProfileManager::activeProfileChanged, this, &MultiProfileDisplayCard::refresh);
    refresh();
}

void MultiProfileDisplayCard::rebuildSelection()
{
    clearLayout(m_selectionRows);
    const auto& active = m_model->manager().activeProfile();
    for (const Profile& p : m_model->manager().profiles()) {
        const QUuid id = p.id;
        auto* row = new ProfileSelectionRow(p, p.isSelectedForDisplay, active && active->id == id,
                                            [m = m_model, id] { m->toggleSelection(id); }, m_multiPart);
        row->setObjectName(QStringLiteral("profileSelectionRow"));
        m_selectionRows->addWidget(row);
    }
}

void MultiProfileDisplayCard::refresh()
{
    m_modeToggle->toggle()->refresh();
    const bool multi = m_model->isMultiMode();
    m_multiPart->setVisible(multi);
    if (!multi)
        return;
    rebuildSelection();
    m_warning->setVisible(m_model->showsAtLeastOneWarning());
    m_style->select(static_cast<int>(m_model->manager().multiProfileConfig().iconStyle));
    for (auto* t : m_options)
        t->toggle()->refresh();
}

AutoSwitchCard::AutoSwitchCard(MultiProfileSettingsModel* model, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AutoSwitchCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 16);
    auto* toggle = new SettingToggle(
        //% "Switch profiles automatically"
        qtTrId("auto_switch.enable_title"),
        //% "When the active profile reaches its session limit, switch to the next profile with usage left."
        qtTrId("auto_switch.enable_description"), SettingToggle::BadgeType::new_,
        Binding<bool>{[model] { return model->autoSwitchEnabled(); }, [model](const bool& on) { model->setAutoSwitchEnabled(on); }}, body);
    toggle->setObjectName(QStringLiteral("autoSwitchToggle"));
    column->addWidget(toggle);
    outer->addWidget(new SettingsSectionCard(
        //% "Automatic Switching"
        qtTrId("auto_switch.title"),
        //% "Move to another profile when one runs out."
        qtTrId("auto_switch.subtitle"), body, this));
}
