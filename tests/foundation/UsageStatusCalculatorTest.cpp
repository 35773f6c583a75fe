#include "UsageStatusCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

using L = UsageStatusLevel;

TEST(UsageStatusCalculator, Levels)
{
    struct Case {
        double used;
        bool remaining;
        std::optional<double> elapsed;
        L expected;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {30, false, 0.5, L::safe},        // pace 0.6
        {60, false, 0.5, L::critical},    // pace 1.2
        {40, false, 0.5, L::moderate},    // pace 0.8
        {37.5, false, 0.5, L::moderate},  // pace exactly 0.75
        {47.5, false, 0.5, L::critical},  // pace exactly 0.95
        {60, true, 0.5, L::critical},     // pace ignores show-remaining
        {15, false, 0.15, L::critical},   // elapsed 0.15 uses pace (pace 1.0)
        {90, false, 0.149, L::critical},  // below 0.15: thresholds
        {10, false, 0.149, L::safe},
        {90, false, 1.0, L::critical},    // window over: thresholds
        {10, false, 1.0, L::safe},
        {0, false, 0.5, L::safe},         // 0 % never uses pace
        {0, true, 0.5, L::safe},
        {49.9, false, std::nullopt, L::safe},
        {50, false, std::nullopt, L::moderate},
        {80, false, std::nullopt, L::critical},
        {-1, false, std::nullopt, L::critical},
        {80, true, std::nullopt, L::safe},      // remaining exactly 20
        {90, true, std::nullopt, L::moderate},  // remaining exactly 10
        {91, true, std::nullopt, L::critical},
        {120, true, std::nullopt, L::critical},
        {nan, false, std::nullopt, L::critical},
        {nan, true, std::nullopt, L::critical},
        {10, false, nan, L::safe},  // NaN elapsed: pace rule does not apply
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsageStatusCalculator::calculateStatus(c.used, c.remaining, c.elapsed), c.expected)
            << c.used << " " << c.remaining << " " << c.elapsed.value_or(-1);
}

TEST(UsageStatusCalculator, ElapsedFraction)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    auto f = [&](qint64 resetIn, double duration, bool remaining) {
        return UsageStatusCalculator::elapsedFraction(now.addSecs(resetIn), duration, remaining, now);
    };
    EXPECT_NEAR(*f(3600, 18000, false), 0.8, 1e-12);
    EXPECT_NEAR(*f(3600, 18000, true), 0.2, 1e-12);
    EXPECT_EQ(*f(20000, 18000, false), 0.0); // further away than the window: clamped
    EXPECT_EQ(*f(-5, 18000, false), 1.0);
    EXPECT_EQ(*f(0, 18000, false), 1.0);
    EXPECT_EQ(*f(-5, 18000, true), 0.0);
    EXPECT_FALSE(f(3600, 0, false));
    EXPECT_FALSE(UsageStatusCalculator::elapsedFraction(std::nullopt, 18000, false, now));
}
