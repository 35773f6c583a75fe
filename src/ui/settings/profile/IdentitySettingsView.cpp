#include "IdentitySettingsView.h"

#include "DesignTokens.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "ProfilePageWidgets.h"
#include "SettingsComponents.h"
#include "AppPageSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

IdentityFieldEditor& IdentityFieldEditor::shared()
{
    static IdentityFieldEditor* editor = new IdentityFieldEditor(
        [](const QString& userName, const QString& department, const std::optional<QUuid>& profileId) {
            IdentitySettingsView::persistIdentity(ProfileManager::shared(), userName, department, profileId);
        });
    return *editor;
}

IdentityFieldEditor::IdentityFieldEditor(Commit commit, QObject* parent)
    : QObject(parent)
    , m_commit(std::move(commit))
{
}

void IdentityFieldEditor::setUserName(const QString& value)
{
    m_userName = value;
    Q_EMIT valuesChanged();
}

void IdentityFieldEditor::setDepartment(const QString& value)
{
    m_department = value;
    Q_EMIT valuesChanged();
}

void IdentityFieldEditor::load(const QString& userName, const QString& department, const std::optional<QUuid>& profileId)
{
    m_userName = m_committedUserName = userName;
    m_department = m_committedDepartment = department;
    m_loadedProfileId = profileId;
    Q_EMIT valuesChanged();
}

void IdentityFieldEditor::flush()
{
    if (!isPending())
        return;
    m_committedUserName = m_userName;
    m_committedDepartment = m_department;
    if (m_commit)
        m_commit(m_userName, m_department, m_loadedProfileId);
}

// --- the page ----------------------------------------------------------------------------

void IdentitySettingsView::persistIdentity(ProfileManager& manager, const QString& userName, const QString& department,
                                           const std::optional<QUuid>& profileId)
{
    std::optional<QUuid> target = profileId;
    if (!target && manager.activeProfile())
        target = manager.activeProfile()->id;
    if (!target)
        return;
    const auto& profiles = manager.profiles();
    const auto it = std::find_if(profiles.cbegin(), profiles.cend(), [&](const Profile& p) { return p.id == *target; });
    if (it == profiles.cend())
        return;
    const std::optional<QString> newUserName = userName.isEmpty() ? std::nullopt : std::optional(userName);
    const std::optional<QString> newDepartment = department.isEmpty() ? std::nullopt : std::optional(department);
    if (it->userName == newUserName && it->department == newDepartment)
        return;
    manager.updateProfile(*target, [&](Profile& p) {
        p.userName = newUserName;
        p.department = newDepartment;
    });
}

IdentitySettingsView::IdentitySettingsView(QWidget* parent)
    : IdentitySettingsView(ProfileManager::shared(), PreferenceStore::shared(), IdentityFieldEditor::shared(), parent)
{
}

IdentitySettingsView::IdentitySettingsView(ProfileManager& manager, PreferenceStore& defaults, IdentityFieldEditor& editor, QWidget* parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_defaults(defaults)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("IdentitySettingsView"));
    AppPageScaffold page(this);
    page.column()->addWidget(new SettingsPageHeader(//% "Identity"
                                                    qtTrId("identity.title"),
                                                    //% "Who you are in your organisation's cost reports"
                                                    qtTrId("identity.subtitle"), page.columnWidget()));
    m_content = new QWidget(page.columnWidget());
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(24);
    page.column()->addWidget(m_content);
    page.finish();

    connect(&m_editor, &IdentityFieldEditor::valuesChanged, this, [this] {
        if (m_userNameField && m_userNameField->text() != m_editor.userName())
            m_userNameField->setText(m_editor.userName());
        if (m_departmentField && m_departmentField->text() != m_editor.department())
            m_departmentField->setText(m_editor.department());
    });
    connect(&m_manager, &ProfileManager::activeProfileChanged, this, [this] {
        const auto& active = m_manager.activeProfile();
        const std::optional<QUuid> id = active ? std::optional(active->id) : std::nullopt;
        if (id == m_shownActiveId)
            return;
        m_shownActiveId = id;
        if (isVisible())
            loadValues();
        rebuild();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto ours = [this](QWidget* w) { return w && (w == m_userNameField || w == m_departmentField); };
        if (ours(old) || ours(now))
            m_editor.flush();
    });
    m_shownActiveId = m_manager.activeProfile() ? std::optional(m_manager.activeProfile()->id) : std::nullopt;
    rebuild();
}

IdentitySettingsView::~IdentitySettingsView() = default;

void IdentitySettingsView::loadValues()
{
    m_editor.flush();
    if (const auto& active = m_manager.activeProfile())
        m_editor.load(active->userName.value_or(QString()), active->department.value_or(QString()), active->id);
}

void IdentitySettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadValues();
}

void IdentitySettingsView::hideEvent(QHideEvent* event)
{
    m_editor.flush();
    QWidget::hideEvent(event);
}

QWidget* IdentitySettingsView::fieldCard(const QString& key, bool userName)
{
    auto* body = new QWidget;
    auto* l = new QVBoxLayout(body);
    l->setContentsMargins(16, 12, 16, 16);
    if (m_defaults.isForced(key)) {
        auto* row = new QWidget(body);
        row->setObjectName(userName ? QStringLiteral("userNameManaged") : QStringLiteral("departmentManaged"));
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(0, 0, 0, 0);
        r->setSpacing(8);
        const QVariant forced = m_defaults.value(key);
        const QString text = forced.typeId() == QMetaType::QString ? forced.toString() : QString();
        auto* value = new TokenLabel(text, DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, row);
        value->setObjectName(QStringLiteral("managedValue"));
        r->addWidget(value);
        r->addStretch(1);
        r->addWidget(new SymbolView(QStringLiteral("lock.fill"), 12, SystemColors::secondaryLabel, 0, row));
        //% "Managed"
        r->addWidget(new TokenLabel(qtTrId("identity.managed"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, row));
        l->addWidget(row);
    } else {
        QLineEdit* field = makeTextField(userName ? QStringLiteral("userNameField") : QStringLiteral("departmentField"),
                                         userName ?
                                                  //% "Your name"
                                             qtTrId("identity.user_name_placeholder")
                                                  :
                                                  //% "e.g. Engineering"
                                             qtTrId("identity.department_placeholder"),
                                         body, DesignTokens::Typography::body());
        field->setText(userName ? m_editor.userName() : m_editor.department());
        connect(field, &QLineEdit::textEdited, this, [this, userName](const QString& t) {
            if (userName)
                m_editor.setUserName(t);
            else
                m_editor.setDepartment(t);
        });
        connect(field, &QLineEdit::returnPressed, &m_editor, &IdentityFieldEditor::flush);
        (userName ? m_userNameField : m_departmentField) = field;
        l->addWidget(field);
    }
    return body;
}

void IdentitySettingsView::rebuild()
{
    auto* layout = static_cast<QVBoxLayout*>(m_content->layout());
    clearLayout(layout);
    m_userNameField = nullptr;
    m_departmentField = nullptr;
    if (!m_manager.activeProfile())
        return;
    layout->addWidget(new SettingsSectionCard(//% "User Name"
                                              qtTrId("identity.user_name_title"),
                                              //% "How you appear in cost reports"
                                              qtTrId("identity.user_name_subtitle"), fieldCard(userNameKey, true), m_content));
    layout->addWidget(new SettingsSectionCard(//% "Department"
                                              qtTrId("identity.department_title"),
                                              //% "The team your usage is billed to"
                                              qtTrId("identity.department_subtitle"), fieldCard(departmentKey, false), m_content));
    if (m_defaults.isForced(userNameKey) || m_defaults.isForced(departmentKey)) {
        auto* note = new QWidget(m_content);
        note->setObjectName(QStringLiteral("identityManagedNote"));
        auto* r = new QHBoxLayout(note);
        r->setContentsMargins(0, 0, 0, 0);
        r->setSpacing(6);
        r->addWidget(new SymbolView(QStringLiteral("building.2"), 11, SystemColors::secondaryLabel, 0, note));
        //% "Some values are set by your organization's policy and cannot be changed here."
        r->addWidget(new TokenLabel(qtTrId("identity.mdm_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, note),
                     1);
        layout->addWidget(note);
    }
}
