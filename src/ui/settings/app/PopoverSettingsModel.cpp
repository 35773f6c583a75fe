#include "PopoverSettingsModel.h"

#include "SharedDataStore.h"

PopoverSettingsModel::PopoverSettingsModel(QObject* parent)
    : PopoverSettingsModel(SharedDataStore::shared(), parent)
{
}

PopoverSettingsModel::PopoverSettingsModel(SharedDataStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_timeDisplay(store.loadPopoverTimeDisplay())
    , m_timeFormat(store.loadTimeFormatPreference())
{
}

bool PopoverSettingsModel::isTimeDisplayLocked() const { return m_store.isForced(timeDisplayKey); }
bool PopoverSettingsModel::isTimeFormatLocked() const { return m_store.isForced(timeFormatKey); }

void PopoverSettingsModel::setTimeDisplay(PopoverTimeDisplay value)
{
    if (value == m_timeDisplay || isTimeDisplayLocked())
        return;
    m_timeDisplay = value;
    m_store.savePopoverTimeDisplay(value);
    Q_EMIT timeDisplayChanged();
}

void PopoverSettingsModel::setTimeFormat(TimeFormatPreference value)
{
    if (value == m_timeFormat || isTimeFormatLocked())
        return;
    m_timeFormat = value;
    m_store.saveTimeFormatPreference(value);
    Q_EMIT timeFormatChanged();
}

