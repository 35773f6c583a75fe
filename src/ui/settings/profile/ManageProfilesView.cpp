#include "ManageProfilesView.h"

#include "AlertSheetDisplay.h"
#include "DesignTokens.h"
#include "MultiProfileCards.h"
#include "ProfileManager.h"
#include "ProfilePageWidgets.h"
#include "ProfileRow.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "SharedDataStore.h"
#include "Sheet.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ManageProfilesModel::ManageProfilesModel(ProfileManager& manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

void ManageProfilesModel::openCreateSheet()
{
    m_showingCreateProfile = true;
    Q_EMIT showingCreateProfileChanged();
}

void ManageProfilesModel::cancelCreate()
{
    m_showingCreateProfile = false;
    m_newProfileName.clear();
    Q_EMIT showingCreateProfileChanged();
}

void ManageProfilesModel::createNewProfile()
{
    m_manager.createProfile(m_newProfileName.isEmpty() ? std::nullopt : std::optional<QString>(m_newProfileName));
    m_showingCreateProfile = false;
    m_newProfileName.clear();
    Q_EMIT showingCreateProfileChanged();
}

CreateProfileSheet::CreateProfileSheet(ManageProfilesModel* model, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CreateProfileSheet"));
    setFixedWidth(400);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    //% "Create New Profile"
    auto* title = new TokenLabel(qtTrId("profiles.create_title"), kitFont(18, QFont::DemiBold), SystemColors::label,
                                 TokenLabel::Role::primary, this);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* group = new QVBoxLayout;
    group->setSpacing(8);
    //% "Profile name"
    group->addWidget(new TokenLabel(qtTrId("profiles.name_label"), kitFont(12), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this));
    //% "e.g. Work, Personal"
    m_field = makeTextField(QStringLiteral("newProfileNameField"), qtTrId("profiles.name_placeholder"), this, DesignTokens::Typography::body());
    m_field->setText(model->newProfileName());
    connect(m_field, &QLineEdit::textEdited, model, [model](const QString& t) { model->setNewProfileName(t); });
    group->addWidget(m_field);
    //% "Leave it empty for a generated name. The new profile starts with default settings and no credentials."
    auto* hint = new TokenLabel(qtTrId("profiles.name_hint"), kitFont(10), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    hint->setWordWrap(true);
    group->addWidget(hint);
    column->addLayout(group);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    //% "Cancel"
    auto* cancel = new QPushButton(qtTrId("common.cancel"), this);
    cancel->setObjectName(QStringLiteral("createCancelButton"));
    cancel->setFlat(true);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, model, &ManageProfilesModel::cancelCreate);
    buttons->addWidget(cancel);
    //% "Create"
    auto* create = new QPushButton(qtTrId("common.create"), this);
    create->setObjectName(QStringLiteral("createButton"));
    create->setAutoDefault(false);
    connect(create, &QPushButton::clicked, model, &ManageProfilesModel::createNewProfile);
    buttons->addWidget(create);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

ManageProfilesView::ManageProfilesView(QWidget* parent)
    : ManageProfilesView(ProfileManager::shared(), SharedDataStore::shared(), std::make_shared<AlertSheetDisplay>(), parent)
{
}

ManageProfilesView::ManageProfilesView(ProfileManager& manager, SharedDataStore& store, std::shared_ptr<ErrorAlertDisplay> alerts,
                                       QWidget* parent)
    : QWidget(parent)
    , m_model(new ManageProfilesModel(manager, this))
    , m_multi(new MultiProfileSettingsModel(manager, store, this))
    , m_alerts(std::move(alerts))
{
    setObjectName(QStringLiteral("ManageProfilesView"));
    AppPageScaffold page(this);
    QWidget* host = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(//% "Profiles"
                                                    qtTrId("profiles.title"),
                                                    //% "Keep separate accounts, credentials and settings side by side."
                                                    qtTrId("profiles.subtitle"), host));

    auto* listBody = new QWidget;
    listBody->setObjectName(QStringLiteral("profileList"));
    m_list = new QVBoxLayout(listBody);
    m_list->setContentsMargins(16, 12, 16, 12);
    m_list->setSpacing(12);
    page.column()->addWidget(new SettingsContentCard(listBody, host));

    //% "Create New Profile"
    auto* create = new SettingsButton(qtTrId("profiles.create_new"), QStringLiteral("plus.circle.fill"),
                                      SettingsButton::SettingsButtonVariant::secondary, [this] { m_model->openCreateSheet(); }, host);
    create->setObjectName(QStringLiteral("createProfileButton"));
    page.column()->addWidget(create, 0, Qt::AlignLeft);

    page.column()->addWidget(new MultiProfileDisplayCard(m_multi, host));
    page.column()->addWidget(new AutoSwitchCard(m_multi, host));

    auto* about = new QWidget;
    auto* aboutColumn = makeCardColumn(about, 12);
    auto* aboutHeader = new QHBoxLayout;
    aboutHeader->setSpacing(8);
    aboutHeader->addWidget(new SymbolView(QStringLiteral("info.circle.fill"), 14, SystemColors::blue, 0, about));
    //% "About Profiles"
    aboutHeader->addWidget(new TokenLabel(qtTrId("profiles.about_title"), DesignTokens::Typography::sectionTitle(), SystemColors::label,
                                          TokenLabel::Role::primary, about),
                           1);
    aboutColumn->addLayout(aboutHeader);
    //% "Each profile keeps its own:"
    auto* description = new TokenLabel(qtTrId("profiles.about_description"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                       TokenLabel::Role::secondary, about);
    description->setWordWrap(true);
    aboutColumn->addWidget(description);
    auto* bullets = new QVBoxLayout;
    bullets->setContentsMargins(8, 0, 0, 0);
    bullets->setSpacing(4);
    const QStringList lines{//% "Claude web credentials"
                            qtTrId("profiles.about_credentials"),
                            //% "Console API credentials"
                            qtTrId("profiles.about_api"),
                            //% "Claude Code account"
                            qtTrId("profiles.about_cli"),
                            //% "Tray appearance"
                            qtTrId("profiles.about_appearance"),
                            //% "Notification settings"
                            qtTrId("profiles.about_notifications"),
                            //% "Refresh interval"
                            qtTrId("profiles.about_refresh")};
    for (const QString& line : lines) {
        auto* bullet = new BulletPoint(line, about);
        bullet->setFont(DesignTokens::Typography::caption());
        bullets->addWidget(bullet);
    }
    aboutColumn->addLayout(bullets);
    page.column()->addWidget(new SettingsContentCard(about, host));
    page.finish();

    connect(&manager, &ProfileManager::profilesChanged, this, &ManageProfilesView::rebuildList);
    connect(m_model, &ManageProfilesModel::showingCreateProfileChanged, this, &ManageProfilesView::syncSheet);
    rebuildList();
}

QList<ProfileRow*> ManageProfilesView::rows() const
{
    QList<ProfileRow*> rows;
    for (int i = 0; i < m_list->count(); ++i)
        if (auto* row = qobject_cast<ProfileRow*>(m_list->itemAt(i)->widget()))
            rows << row;
    return rows;
}

int ManageProfilesView::dividerCount() const
{
    int count = 0;
    for (int i = 0; i < m_list->count(); ++i)
        if (QWidget* w = m_list->itemAt(i)->widget(); w && w->objectName() == QLatin1String("profileDivider"))
            ++count;
    return count;
}

void ManageProfilesView::rebuildList()
{
    // Rows are kept by profile id, so a row in rename mode keeps its state across redraws.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (QWidget* w = item->widget(); w && w->objectName() == QLatin1String("profileDivider")) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const auto& profiles = m_model->manager().profiles();
    QHash<QUuid, QPointer<ProfileRow>> kept;
    for (int i = 0; i < profiles.size(); ++i) {
        const Profile& p = profiles[i];
        ProfileRow* row = m_rows.value(p.id);
        if (row) {
            row->setProfile(p);
        } else {
            row = new ProfileRow(m_model->manager(), p, m_alerts, m_list->parentWidget());
        }
        kept.insert(p.id, row);
        m_list->addWidget(row);
        if (i + 1 < profiles.size()) {
            QWidget* divider = makeDivider(m_list->parentWidget());
            divider->setObjectName(QStringLiteral("profileDivider"));
            m_list->addWidget(divider);
        }
    }
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        if (!kept.contains(it.key()) && it.value()) {
            it.value()->hide();
            it.value()->deleteLater();
        }
    m_rows = kept;
}

void ManageProfilesView::syncSheet()
{
    if (m_model->showingCreateProfile() && !m_sheet) {
        m_sheet = new Sheet(window(), new CreateProfileSheet(m_model));
        m_sheet->setObjectName(QStringLiteral("createProfileSheet"));
        m_sheet->present();
    } else if (!m_model->showingCreateProfile() && m_sheet) {
        m_sheet->close();
    }
}
