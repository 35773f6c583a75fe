#pragma once

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class PreferenceStore;
class ProfileManager;
class QLineEdit;
class TokenLabel;

// The identity page's two values, held process-wide and committed only at defined moments
// (focus change, Return, the page hiding, a profile switch, quit).
class IdentityFieldEditor : public QObject
{
    Q_OBJECT
public:
    using Commit = std::function<void(const QString& userName, const QString& department, const std::optional<QUuid>& profileId)>;

    static IdentityFieldEditor& shared();
    explicit IdentityFieldEditor(Commit commit, QObject* parent = nullptr);

    const QString& userName() const { return m_userName; }
    const QString& department() const { return m_department; }
    void setUserName(const QString& value);
    void setDepartment(const QString& value);
    std::optional<QUuid> loadedProfileId() const { return m_loadedProfileId; }
    bool isPending() const { return m_userName != m_committedUserName || m_department != m_committedDepartment; }

    void load(const QString& userName, const QString& department, const std::optional<QUuid>& profileId);
    // Commits a pending edit to the profile it was loaded from; marks it committed first.
    void flush();

Q_SIGNALS:
    void valuesChanged();

private:
    Commit m_commit;
    QString m_userName;
    QString m_department;
    QString m_committedUserName;
    QString m_committedDepartment;
    std::optional<QUuid> m_loadedProfileId;
};

class IdentitySettingsView : public QWidget
{
    Q_OBJECT
public:
    static inline const QString userNameKey = QStringLiteral("SpendlarkUserName");
    static inline const QString departmentKey = QStringLiteral("SpendlarkDepartment");

    explicit IdentitySettingsView(QWidget* parent = nullptr);
    IdentitySettingsView(ProfileManager& manager, PreferenceStore& defaults, IdentityFieldEditor& editor, QWidget* parent = nullptr);
    ~IdentitySettingsView() override;

    // Writes both values (empty as absent) into the profile with the id, or the active one;
    // nothing when the profile is gone or already holds them.
    static void persistIdentity(ProfileManager& manager, const QString& userName, const QString& department,
                                const std::optional<QUuid>& profileId);
    void loadValues();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    QWidget* fieldCard(const QString& key, bool userName);

    ProfileManager& m_manager;
    PreferenceStore& m_defaults;
    IdentityFieldEditor& m_editor;
    QWidget* m_content = nullptr;
    QPointer<QLineEdit> m_userNameField;
    QPointer<QLineEdit> m_departmentField;
    std::optional<QUuid> m_shownActiveId;
};
