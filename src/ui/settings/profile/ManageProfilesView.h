#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>

class ErrorAlertDisplay;
class MultiProfileSettingsModel;
class ProfileManager;
class ProfileRow;
class QLineEdit;
class QVBoxLayout;
class SharedDataStore;
#include "Sheet.h"

// The profile management page's own state: the create sheet and its name field.
class ManageProfilesModel : public QObject
{
    Q_OBJECT
public:
    explicit ManageProfilesModel(ProfileManager& manager, QObject* parent = nullptr);

    ProfileManager& manager() const { return m_manager; }
    bool showingCreateProfile() const { return m_showingCreateProfile; }
    const QString& newProfileName() const { return m_newProfileName; }
    void setNewProfileName(const QString& name) { m_newProfileName = name; }

    void openCreateSheet();
    void cancelCreate();
    // The name exactly as typed (no name when empty); the new profile is not made active.
    void createNewProfile();

Q_SIGNALS:
    void showingCreateProfileChanged();

private:
    ProfileManager& m_manager;
    bool m_showingCreateProfile = false;
    QString m_newProfileName;
};

// The create sheet: a name field, Cancel and Create; what they do is the page's.
class CreateProfileSheet : public QWidget
{
    Q_OBJECT
public:
    CreateProfileSheet(ManageProfilesModel* model, QWidget* parent = nullptr);
    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field = nullptr;
};

class ManageProfilesView : public QWidget
{
    Q_OBJECT
public:
    explicit ManageProfilesView(QWidget* parent = nullptr);
    ManageProfilesView(ProfileManager& manager, SharedDataStore& store, std::shared_ptr<ErrorAlertDisplay> alerts,
                       QWidget* parent = nullptr);

    ManageProfilesModel* model() const { return m_model; }
    MultiProfileSettingsModel* multiProfileModel() const { return m_multi; }
    QList<ProfileRow*> rows() const;
    int dividerCount() const;
    Sheet* createSheet() const { return m_sheet; }

private:
    void rebuildList();
    void syncSheet();

    ManageProfilesModel* m_model;
    MultiProfileSettingsModel* m_multi;
    std::shared_ptr<ErrorAlertDisplay> m_alerts;
    QVBoxLayout* m_list = nullptr;
    QHash<QUuid, QPointer<ProfileRow>> m_rows;
    QPointer<Sheet> m_sheet;
};
