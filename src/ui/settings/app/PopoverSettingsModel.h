#pragma once

#include "DisplayPreferences.h"

#include <QObject>

class SharedDataStore;

// The popover page's two choices, read once when the page is made and stored the moment
// they change. A choice the policy forces is shown locked with its forced value.
class PopoverSettingsModel : public QObject
{
    Q_OBJECT
public:
    static inline const QString timeDisplayKey = QStringLiteral("popoverTimeDisplay");
    static inline const QString timeFormatKey = QStringLiteral("timeFormatPreference");

    // Over the application's shared store.
    explicit PopoverSettingsModel(QObject* parent = nullptr);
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
