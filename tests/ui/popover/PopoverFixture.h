#pragma once

#include "Clock.h"
#include "DashboardModels.h"
#include "InMemoryPreferenceStore.h"

#include <memory>

// A fixed world for the dashboard's views: 2026-03-10 12:00 UTC, the UTC zone, US English,
// 24-hour times, the reset-time display and a preference store without flags.
struct PopoverFixture
{
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};
    InMemoryPreferenceStore prefs;
    PopoverTimeDisplay display = PopoverTimeDisplay::resetTime;

    DashboardContext context()
    {
        DashboardContext c;
        c.clock = &clock;
        c.timeZone = QTimeZone::utc();
        c.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        c.uses24HourTime = [] { return true; };
        c.preferences = &prefs;
        c.timeDisplay = [this] { return display; };
        return c;
    }
    QDateTime now() const { return clock.now(); }
    QDateTime in(double seconds) const { return clock.now().addMSecs(qint64(seconds * 1000)); }
    void setDailySpend(bool on) { prefs.setForced(QStringLiteral("app.ui.dailySpend.enabled"), on); }
};

#include <ostream>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
