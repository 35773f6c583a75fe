#pragma once

#include "DisplayPreferences.h"

#include <QObject>
#include <QWidget>

class SegmentedPicker;
class SharedDataStore;

// The popover page's two choices, read once when the page is made and stored the moment
// they change. A choice the policy forces is shown locked with its forced value.
class PopoverSettingsModel : public QObject
{
    Q_OBJECT
public:
    static inline const QString timeDisplayKey = QStringLiteral("popoverTimeDisplay");
    static inline const QString timeFormatKey = QStringLiteral("timeFormatPreference");

    explicit PopoverSettingsModel(SharedDataStore& store, QObject* parent = nullptr);

    PopoverTimeDisplay timeDisplay() const { return m_timeDisplay; }
    TimeFormatPreference timeFormat() const { return m_timeFormat; }
    bool isTimeDisplayLocked() const;
    bool isTimeFormatLocked() const;

    // Stores only a change, and nothing while the key is forced.
    void setTimeDisplay(PopoverTimeDisplay value);
    void setTimeFormat(TimeFormatPreference value);

Q_SIGNALS:
    void timeDisplayChanged();
    void timeFormatChanged();

private:
    SharedDataStore& m_store;
    PopoverTimeDisplay m_timeDisplay;
    TimeFormatPreference m_timeFormat;
};

class PopoverSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit PopoverSettingsView(QWidget* parent = nullptr);
    explicit PopoverSettingsView(SharedDataStore& store, QWidget* parent = nullptr);

    PopoverSettingsModel* model() const { return m_model; }

private:
    PopoverSettingsModel* m_model = nullptr;
};
