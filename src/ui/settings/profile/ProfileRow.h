#pragma once

#include "Profile.h"

#include <QObject>
#include <QWidget>

#include <memory>

class ErrorAlertDisplay;
class KitButton;
class ProfileManager;
class QLineEdit;
class Sheet;
class SymbolView;
class TokenLabel;

// One line of the profile list: its state and its four actions (rename, business context,
// activate, delete). Everything goes through the profile manager.
class ProfileRowModel : public QObject
{
    Q_OBJECT
public:
    ProfileRowModel(ProfileManager& manager, const Profile& profile, QObject* parent = nullptr);

    const Profile& profile() const { return m_profile; }
    // The page hands a newer copy when it redraws; rename state is kept.
    void setProfile(const Profile& profile);
    ProfileManager& manager() const { return m_manager; }

    bool isActive() const;
    bool showsActivateButton() const { return !isActive(); }
    bool showsDeleteButton() const;
    // The summary line: "CLI synced • Created <date>" or the created part alone.
    QString profileInfo() const;
    static QString profileInfo(const Profile& profile);

    bool isEditing() const { return m_isEditing; }
    const QString& editedName() const { return m_editedName; }
    void setEditedName(const QString& name) { m_editedName = name; }
    void startRename();
    void cancelRename();
    // Stores a non-empty name that differs (canonically) from the shown one; ends rename mode.
    void saveProfileName();

    // Queued on the main loop; the row learns the outcome from the manager.
    void activate();
    // The confirmation's message, "profiles.delete_confirm" with the name.
    QString deleteConfirmationText() const;
    // Deletes at once; the "last profile" refusal is dropped.
    void deleteProfile();

Q_SIGNALS:
    void changed();

private:
    ProfileManager& m_manager;
    Profile m_profile;
    bool m_isEditing = false;
    QString m_editedName;
};

class ProfileRow : public QWidget
{
    Q_OBJECT
public:
    ProfileRow(ProfileManager& manager, const Profile& profile, std::shared_ptr<ErrorAlertDisplay> alerts,
               QWidget* parent = nullptr);

    ProfileRowModel* model() const { return m_model; }
    void setProfile(const Profile& profile) { m_model->setProfile(profile); }
    void refresh();
    // Opens the business context sheet (the tag button).
    void openContextEditor();
    void confirmDelete();

private:
    ProfileRowModel* m_model;
    std::shared_ptr<ErrorAlertDisplay> m_alerts;
    SymbolView* m_icon = nullptr;
    TokenLabel* m_name = nullptr;
    QWidget* m_badge = nullptr;
    QLineEdit* m_field = nullptr;
    TokenLabel* m_info = nullptr;
    QWidget* m_displayButtons = nullptr;
    QWidget* m_renameButtons = nullptr;
    KitButton* m_activate = nullptr;
    KitButton* m_delete = nullptr;
    Sheet* m_contextSheet = nullptr;
};
