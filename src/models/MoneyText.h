#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Money texts: the amount in currency style for a locale, with exactly two fraction digits,
// rounded half to even on the decimal value (12.345 → 12.34, 0.125 → 0.12).
namespace MoneyText {

// The amount in `currencyCode` (ISO 4217) for `locale`; none when the code is not three letters
// or the amount is not finite, so the caller applies its fixed fallback.
std::optional<QString> currency(double amount, const QString& currencyCode, const QLocale& locale = QLocale());

// The amount with two fraction digits and "." as separator, as "%.2f" writes it in the C locale.
QString fixed2(double amount);

// The amount with one fraction digit, as "%.1f" writes it in the C locale.
QString fixed1(double amount);

// The decimal value of `amount` (its shortest round-trip text) rounded half to even.
double roundHalfEven(double amount, int fractionDigits);

} // namespace MoneyText
