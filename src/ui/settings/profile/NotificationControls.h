#pragma once

#include "Binding.h"
#include "KitWidgets.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <mutex>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ToggleSwitch;

// One fixed alert level: dot, level text, label and a switch bound to the page's value.
class ThresholdToggleRow : public QWidget
{
    Q_OBJECT
public:
    ThresholdToggleRow(const QString& level, ColorToken color, const QString& label, Binding<bool> isOn, QWidget* parent = nullptr);
    ToggleSwitch* toggle() const { return m_switch; }

private:
    ToggleSwitch* m_switch = nullptr;
};

// The custom alert percentages: the add rule and the removal, over the page's list.
class CustomThresholdsModel : public QObject
{
    Q_OBJECT
public:
    explicit CustomThresholdsModel(Binding<QList<int>> thresholds, QObject* parent = nullptr);

    QList<int> thresholds() const { return m_thresholds(); }
    // Ascending, for display only.
    QList<int> shownThresholds() const;
    const QString& newThresholdText() const { return m_newThresholdText; }
    void setNewThresholdText(const QString& text);
    bool canAdd() const { return !m_newThresholdText.isEmpty(); }
    // Adds a whole number 1-100 that is new and not a fixed level; clears the field always.
    void addThreshold();
    // Removes every entry equal to the value.
    void removeThreshold(int value);

Q_SIGNALS:
    void changed();

private:
    Binding<QList<int>> m_thresholds;
    QString m_newThresholdText;
};

class CustomThresholdsEditor : public QWidget
{
    Q_OBJECT
public:
    CustomThresholdsEditor(Binding<QList<int>> thresholds, QWidget* parent = nullptr);
    CustomThresholdsModel* model() const { return m_model; }
    void refresh();

private:
    CustomThresholdsModel* m_model;
    QVBoxLayout* m_rows = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_add = nullptr;
    std::optional<QList<int>> m_rowsShown;
};

// Plays a sound of the desktop's sound theme by its event id.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void playEvent(const QString& eventId) = 0;
    static SoundPlayer& shared(); // libcanberra
};

// The alert sounds on offer: the "*.oga" names of one folder, read once, and their preview.
class SoundLibrary
{
public:
    static constexpr const char* defaultFolder = "/usr/share/sounds/freedesktop/stereo";
    static constexpr const char* defaultSoundEvent = "message-new-instant";

    SoundLibrary(QString folder, SoundPlayer& player);
    static SoundLibrary& shared();

    // Built on first use and kept: sorted by plain text comparison, stable.
    const QStringList& systemSounds();
    // "none" is silent, "default" plays the default event, a listed name plays itself; a name
    // that is not letters, digits, ".", "-", "_" is never handed to the player.
    void previewSound(const QString& soundName);
    static bool isSafeSoundName(const QString& name);

private:
    QString m_folder;
    SoundPlayer& m_player;
    std::once_flag m_once;
    QStringList m_sounds;
};

class NotificationSoundPicker : public QWidget
{
    Q_OBJECT
public:
    NotificationSoundPicker(SoundLibrary& library, Binding<QString> soundName, QWidget* parent = nullptr);
    QComboBox* menu() const { return m_menu; }
    void refresh();

private:
    SoundLibrary& m_library;
    Binding<QString> m_soundName;
    QComboBox* m_menu = nullptr;
};
