#include "DateTexts.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

} // namespace

TEST(DateTexts, TimeRemainingString)
{
    struct Case {
        qint64 ms;
        const char* text;
    };
    const Case cases[] = {
        {-1000, "Reset now"}, {0, "< 1m"},        {59'000, "< 1m"},      {59'999, "< 1m"},
        {60'000, "1m"},       {2'700'000, "45m"}, {3'600'000, "1h"},     {3'659'000, "1h"},
        {3'660'000, "1h 1m"}, {11'520'000, "3h 12m"}, {86'399'000, "23h 59m"},
        {86'400'000, "1 day"}, {90'000'000, "1d 1h"}, {172'800'000, "2 days"},
        {176'400'000, "2d 1h"}, {259'200'000, "3 days"}, {190'800'000, "2d 5h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTexts::timeRemainingString(kNow.addMSecs(c.ms), kNow), QString::fromUtf8(c.text)) << c.ms;
}

TEST(DateTexts, TimeRemainingHoursString)
{
    struct Case {
        qint64 secs;
        const char* text;
    };
    const Case cases[] = {{-10, "→<1H"}, {0, "→<1H"}, {3599, "→<1H"}, {3600, "→1H"},
                          {3601, "→2H"}, {15000, "→5H"}};
    for (const Case& c : cases)
        EXPECT_EQ(DateTexts::timeRemainingHoursString(kNow.addSecs(c.secs), kNow), QString::fromUtf8(c.text)) << c.secs;
}

TEST(DateTexts, NextMonday1259pmCountsSundayAsDayOne)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    struct Case {
        QDate day;
        QTime time;
        QDate expected;
    };
    // 2025-03-02 is a Sunday
    const Case cases[] = {
        {QDate(2025, 3, 2), QTime(23, 30), QDate(2025, 3, 3)},  // Sunday: the next day
        {QDate(2025, 3, 3), QTime(9, 0), QDate(2025, 3, 10)},   // Monday morning: next week
        {QDate(2025, 3, 3), QTime(13, 30), QDate(2025, 3, 10)}, // Monday afternoon
        {QDate(2025, 3, 4), QTime(0, 0), QDate(2025, 3, 10)},   // Tuesday
        {QDate(2025, 3, 8), QTime(12, 0), QDate(2025, 3, 10)},  // Saturday
        {QDate(2025, 3, 7), QTime(12, 0), QDate(2025, 3, 10)},  // Friday
    };
    for (const Case& c : cases) {
        const QDateTime r = DateTexts::nextMonday1259pm(QDateTime(c.day, c.time, berlin), berlin);
        const QDateTime local = r.toTimeZone(berlin);
        EXPECT_EQ(local.date(), c.expected) << c.day.toString().toStdString();
        EXPECT_EQ(local.time(), QTime(12, 59, 0));
    }
    // the weekday is read in the given zone: Sunday 23:30 UTC is already Monday in Berlin
    const QDateTime sundayLateUtc(QDate(2025, 3, 2), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(DateTexts::nextMonday1259pm(sundayLateUtc, berlin).toTimeZone(berlin).date(), QDate(2025, 3, 10));
    EXPECT_EQ(DateTexts::nextMonday1259pm(sundayLateUtc, QTimeZone::utc()).date(), QDate(2025, 3, 3));
}

TEST(DateTexts, ResetTimeString)
{
    const QTimeZone utc = QTimeZone::utc();
    const QTimeZone ny("America/New_York");
    DateTextEnvironment env{QDateTime(QDate(2025, 3, 3), QTime(8, 0), Qt::UTC), utc, QLocale(QLocale::English, QLocale::UnitedStates), true};

    EXPECT_EQ(DateTexts::resetTimeString(QDateTime(QDate(2025, 3, 3), QTime(9, 5), Qt::UTC), utc, env),
              QStringLiteral("Today 09:05"));
    env.uses24HourTime = false;
    EXPECT_EQ(DateTexts::resetTimeString(QDateTime(QDate(2025, 3, 4), QTime(14, 5), Qt::UTC), utc, env),
              QStringLiteral("Tomorrow 2:05PM"));
    EXPECT_EQ(DateTexts::resetTimeString(QDateTime(QDate(2025, 3, 6), QTime(14, 5), Qt::UTC), utc, env),
              QStringLiteral("Mar 6, 2:05PM"));
    // The day word follows the system calendar; the clock time the given zone.
    EXPECT_EQ(DateTexts::resetTimeString(QDateTime(QDate(2025, 3, 3), QTime(14, 5), Qt::UTC), ny, env),
              QStringLiteral("Today 9:05AM"));
}

TEST(DateTexts, RelativePhrase)
{
    EXPECT_EQ(FormatterHelper::timeUntilReset(kNow.addSecs(2 * 3600 + 5), kNow), QStringLiteral("in 2 hours"));
    EXPECT_EQ(FormatterHelper::timeUntilReset(kNow.addSecs(26 * 3600), kNow), QStringLiteral("tomorrow"));
    EXPECT_EQ(FormatterHelper::timeUntilReset(kNow.addSecs(60), kNow), QStringLiteral("in 1 minute"));
    EXPECT_EQ(FormatterHelper::timeUntilReset(kNow.addSecs(-3 * 86400), kNow), QStringLiteral("3 days ago"));
}

TEST(AdaptiveColors, Green)
{
    EXPECT_EQ(adaptiveGreen(true), QColor(0x3C, 0xC7, 0x5F));
    EXPECT_EQ(adaptiveGreen(false), QColor(0x1B, 0x6B, 0x34));
    EXPECT_EQ(adaptiveGreen(), adaptiveGreen(false)); // no GUI application: the light colour
}
