#pragma once

#include "Profile.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QUuid>
#include <QWidget>

#include <functional>

class ProfileManager;
class QVBoxLayout;

// One editable key/value line of the business context sheet.
struct ContextKVPRow {
    QUuid id = QUuid::createUuid();
    QString key;
    QString value;
};

// The rows of the business context sheet and what Save makes of them.
class StaticContextEditorModel : public QObject
{
    Q_OBJECT
public:
    static const QStringList& suggestedKeys();

    StaticContextEditorModel(ProfileManager& manager, const Profile& profile, QObject* parent = nullptr);

    const Profile& profile() const { return m_profile; }
    const QList<ContextKVPRow>& rows() const { return m_rows; }
    bool isActive() const;

    // Fills the rows from the profile copy, sorted by key in code-point order after NFC.
    void load();
    void add(const QString& key = QString());
    void remove(const QUuid& rowId);
    void setKey(const QUuid& rowId, const QString& key);
    void setValue(const QUuid& rowId, const QString& value);

    // Spaces and tabs trimmed; empty keys dropped; of keys equal under canonical equivalence
    // the lowest row's value wins under the first row's spelling.
    static QMap<QString, QString> contextFrom(const QList<ContextKVPRow>& rows);
    // Hands the map to the manager (which may restart the monitor for the active profile).
    void save();

Q_SIGNALS:
    void rowsChanged();

private:
    ProfileManager& m_manager;
    Profile m_profile;
    QList<ContextKVPRow> m_rows;
};

class ProfileStaticContextEditor : public QWidget
{
    Q_OBJECT
public:
    ProfileStaticContextEditor(ProfileManager& manager, const Profile& profile, std::function<void()> onDone,
                               QWidget* parent = nullptr);

    StaticContextEditorModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildRows();
    void refreshActive();

    StaticContextEditorModel* m_model;
    std::function<void()> m_onDone;
    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_badge = nullptr;
    QWidget* m_hint = nullptr;
    bool m_loaded = false;
};
