#include "ProfileRow.h"

#include "DesignTokens.h"
#include "ErrorPresenter.h"
#include "ProfileManager.h"
#include "ProfilePageWidgets.h"
#include "ProfileStaticContextEditor.h"
#include "ProfileTextRules.h"
#include "Sheet.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

ProfileRowModel::ProfileRowModel(ProfileManager& manager, const Profile& profile, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_profile(profile)
{
    connect(&m_manager, &ProfileManager::activeProfileChanged, this, &ProfileRowModel::changed);
    connect(&m_manager, &ProfileManager::profilesChanged, this, &ProfileRowModel::changed);
}

void ProfileRowModel::setProfile(const Profile& profile)
{
    m_profile = profile;
    Q_EMIT changed();
}

bool ProfileRowModel::isActive() const
{
    const auto& active = m_manager.activeProfile();
    return active && active->id == m_profile.id;
}

bool ProfileRowModel::showsDeleteButton() const { return m_manager.profiles().size() >= 2; }

QString ProfileRowModel::profileInfo(const Profile& profile)
{
    QStringList parts;
    if (profile.hasCliAccount)
        //% "CLI synced"
        parts << qtTrId("profiles.cli_synced");
    //% "Created"
    parts << qtTrId("profiles.created") + QLatin1Char(' ') + QLocale().toString(profile.createdAt.toLocalTime().date(), QLocale::ShortFormat);
    return parts.join(QStringLiteral(" \u2022 "));
}

QString ProfileRowModel::profileInfo() const { return profileInfo(m_profile); }

void ProfileRowModel::startRename()
{
    m_editedName = m_profile.name;
    m_isEditing = true;
    Q_EMIT changed();
}

void ProfileRowModel::cancelRename()
{
    m_isEditing = false;
    Q_EMIT changed();
}

void ProfileRowModel::saveProfileName()
{
    if (!m_editedName.isEmpty() && !ProfileTextRules::canonicallyEqual(m_editedName, m_profile.name)) {
        // Only the name changes: the stored record may be newer than this row's copy.
        const QString name = m_editedName;
        m_manager.updateProfile(m_profile.id, [name](Profile& p) { p.name = name; });
    }
    m_isEditing = false;
    Q_EMIT changed();
}

void ProfileRowModel::activate()
{
    QPointer<ProfileManager> manager(&m_manager);
    const QUuid id = m_profile.id;
    QMetaObject::invokeMethod(
        &m_manager,
        [manager, id] {
            if (manager)
                manager->activateProfile(id);
        },
        Qt::QueuedConnection);
}

QString ProfileRowModel::deleteConfirmationText() const
{
    //% "Are you sure you want to delete \"%1\"? Its saved credentials and usage history are removed too."
    return qtTrId("profiles.delete_confirm").arg(m_profile.name);
}

void ProfileRowModel::deleteProfile()
{
    try {
        m_manager.deleteProfile(m_profile.id);
    } catch (const ProfileError&) {
        // The list shrank to one while the alert was open; the profile stays.
    }
}

// --- the row -----------------------------------------------------------------------------

ProfileRow::ProfileRow(ProfileManager& manager, const Profile& profile, std::shared_ptr<ErrorAlertDisplay> alerts, QWidget* parent)
    : QWidget(parent)
    , m_model(new ProfileRowModel(manager, profile, this))
    , m_alerts(std::move(alerts))
{
    setObjectName(QStringLiteral("ProfileRow"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);

    m_icon = new SymbolView(QStringLiteral("person.crop.circle.fill"), 24, SystemColors::secondaryLabel, 28, this);
    m_icon->setObjectName(QStringLiteral("profileIcon"));
    line->addWidget(m_icon, 0, Qt::AlignVCenter);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(8);
    m_name = new TokenLabel(QString(), kitFont(14, QFont::Medium), SystemColors::label, TokenLabel::Role::primary, this);
    m_name->setObjectName(QStringLiteral("profileName"));
    m_name->setElide(Qt::ElideRight);
    nameLine->addWidget(m_name);
    //% "ACTIVE"
    m_badge = makeAccentBadge(QStringLiteral("activeBadge"), qtTrId("profiles.active_badge"), this);
    nameLine->addWidget(m_badge, 0, Qt::AlignVCenter);
    //% "Profile Name"
    m_field = makeTextField(QStringLiteral("renameField"), qtTrId("Profile Name"), this, DesignTokens::Typography::body());
    nameLine->addWidget(m_field, 1);
    nameLine->addStretch(0);
    text->addLayout(nameLine);
    m_info = new TokenLabel(QString(), kitFont(10), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    m_info->setObjectName(QStringLiteral("profileInfo"));
    text->addWidget(m_info);
    line->addLayout(text, 1);

    m_displayButtons = new QWidget(this);
    auto* display = new QHBoxLayout(m_displayButtons);
    display->setContentsMargins(0, 0, 0, 0);
    display->setSpacing(8);
    //% "Rename"
    display->addWidget(makeSymbolButton(QStringLiteral("renameButton"), QStringLiteral("pencil"), 12, SystemColors::label,
                                        qtTrId("profiles.rename"), [this] {
                                            m_model->startRename();
                                            m_field->setFocus();
                                        },
                                        m_displayButtons));
    //% "Business context (team, cost center, feature, …)"
    display->addWidget(makeSymbolButton(QStringLiteral("contextButton"), QStringLiteral("tag"), 12, SystemColors::label,
                                        qtTrId("Business context (team, cost center, feature, …)"), [this] { openContextEditor(); },
                                        m_displayButtons));
    //% "Activate"
    m_activate = makeSymbolButton(QStringLiteral("activateButton"), QStringLiteral("checkmark.circle"), 12, SystemColors::label,
                                  qtTrId("profiles.activate"), [this] { m_model->activate(); }, m_displayButtons);
    display->addWidget(m_activate);
    //% "Delete"
    m_delete = makeSymbolButton(QStringLiteral("deleteButton"), QStringLiteral("trash"), 12, SystemColors::red, qtTrId("profiles.delete"),
                                [this] { confirmDelete(); }, m_displayButtons);
    display->addWidget(m_delete);
    line->addWidget(m_displayButtons, 0, Qt::AlignVCenter);

    m_renameButtons = new QWidget(this);
    auto* rename = new QHBoxLayout(m_renameButtons);
    rename->setContentsMargins(0, 0, 0, 0);
    rename->setSpacing(8);
    rename->addWidget(makeSymbolButton(QStringLiteral("saveNameButton"), QStringLiteral("checkmark"), 12, SystemColors::green, QString(),
                                       [this] { m_model->saveProfileName(); }, m_renameButtons));
    rename->addWidget(makeSymbolButton(QStringLiteral("cancelRenameButton"), QStringLiteral("xmark"), 12, SystemColors::red, QString(),
                                       [this] { m_model->cancelRename(); }, m_renameButtons));
    line->addWidget(m_renameButtons, 0, Qt::AlignVCenter);

    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& t) { m_model->setEditedName(t); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_model->saveProfileName(); });
    connect(m_model, &ProfileRowModel::changed, this, &ProfileRow::refresh);
    refresh();
}

void ProfileRow::refresh()
{
    const Profile& p = m_model->profile();
    const bool active = m_model->isActive();
    const bool editing = m_model->isEditing();
    m_icon->setSymbol(p.hasCliAccount ? QStringLiteral("person.crop.circle.fill.badge.checkmark") : QStringLiteral("person.crop.circle.fill"));
    m_icon->setColor(active ? ColorToken(SystemColors::accent) : ColorToken(SystemColors::secondaryLabel));
    m_name->setText(p.name);
    m_name->setVisible(!editing);
    m_badge->setVisible(!editing && active);
    if (editing && !m_field->isVisible())
        m_field->setText(m_model->editedName());
    m_field->setVisible(editing);
    m_info->setText(m_model->profileInfo());
    m_displayButtons->setVisible(!editing);
    m_renameButtons->setVisible(editing);
    m_activate->setVisible(m_model->showsActivateButton());
    m_delete->setVisible(m_model->showsDeleteButton());
}

void ProfileRow::openContextEditor()
{
    if (m_contextSheet)
        return;
    QPointer<ProfileRow> self(this);
    auto* editor = new ProfileStaticContextEditor(m_model->manager(), m_model->profile(), [self] {
        if (self && self->m_contextSheet)
            self->m_contextSheet->close();
    });
    m_contextSheet = new Sheet(window(), editor);
    m_contextSheet->setObjectName(QStringLiteral("contextSheet"));
    connect(m_contextSheet, &QObject::destroyed, this, [this] { m_contextSheet = nullptr; });
    m_contextSheet->present();
}

void ProfileRow::confirmDelete()
{
    //% "Cancel"
    const QString cancel = qtTrId("common.cancel");
    //% "Delete"
    const QString remove = qtTrId("common.delete");
    ErrorAlert alert;
    //% "Delete Profile"
    alert.messageText = qtTrId("profiles.delete_title");
    alert.informativeText = m_model->deleteConfirmationText();
    alert.style = ErrorAlertStyle::critical;
    alert.buttons = {cancel, remove};
    QPointer<ProfileRowModel> model(m_model);
    m_alerts->present(alert, window(), [model, buttons = alert.buttons](const QString& button) {
        // The second button is the destructive one.
        if (model && buttons.indexOf(button) == 1)
            model->deleteProfile();
    });
}
