#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The small text rules of the profile pages, kept apart from the widgets so they are tested
// on their own.
namespace ProfileTextRules {

// Unicode space separators and the horizontal tab, at both ends; line breaks stay.
QString trimSpacesAndTabs(const QString& text);

// Equal as Unicode strings under canonical equivalence, case-sensitive.
bool canonicallyEqual(const QString& a, const QString& b);
// Code-point order of the NFC forms (not UTF-16 unit order).
bool codePointLess(const QString& a, const QString& b);

// A whole decimal integer: one optional "+" or "-", then digits 0-9 and nothing else, within
// the signed 64-bit range.
std::optional<qint64> parseWholeInteger(const QString& text);

// A budget amount: spaces and tabs trimmed at both ends, then a finite decimal number in the C
// locale's form (optional sign, digits with "." as the point, optional exponent) greater than
// zero. Hex, "inf", "nan", an overflowing exponent, separators and currency signs are refused.
std::optional<double> parseAmount(const QString& text);
// A stored amount with up to two decimals and no trailing zeros, so the shown text saved
// unchanged stores the same amount (50.5 shows "50.5", 50 shows "50").
QString amountText(double amount);

// The dot colour of a custom alert percentage.
QColor colorForThreshold(qint64 percent);

} // namespace ProfileTextRules
