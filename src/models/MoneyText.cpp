#include "MoneyText.h"

#include <QHash>
#include <QMutex>

#include <charconv>
#include <cmath>
#include <string>

namespace MoneyText {

namespace {

QString fixedDigits(double amount, int digits)
{
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, digits);
    if (r.ec != std::errc())
        return QString::number(amount, 'f', digits);
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

bool isCurrencyCode(const QString& code)
{
    if (code.size() != 3)
        return false;
    for (QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// Qt keeps only each locale's own currency symbol, so a foreign currency borrows the symbol of
// a locale that uses it: first one of the same language, then the main locale of any language.
QString symbolFor(const QString& code, const QLocale& locale)
{
    if (locale.currencySymbol(QLocale::CurrencyIsoCode) == code)
        return locale.currencySymbol(QLocale::CurrencySymbol);

    static QMutex mutex;
    static QHash<QString, QString> cache;
    const QString cacheKey = QString::number(int(locale.language())) + QLatin1Char(':') + code;
    QMutexLocker lock(&mutex);
    if (auto it = cache.constFind(cacheKey); it != cache.constEnd())
        return *it;

    QString symbol;
    const auto all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    const auto usesCode = [&](const QLocale& l) {
        return l.currencySymbol(QLocale::CurrencyIsoCode) == code && !l.currencySymbol().isEmpty();
    };
    const QLocale languageMain(locale.language());
    if (usesCode(languageMain))
        symbol = languageMain.currencySymbol();
    for (const QLocale& l : all) {
        if (!symbol.isEmpty())
            break;
        if (l.language() == locale.language() && usesCode(l))
            symbol = l.currencySymbol();
    }
    for (const QLocale& l : all) {
        if (!symbol.isEmpty())
            break;
        if (usesCode(l) && QLocale(l.language()) == l)
            symbol = l.currencySymbol();
    }
    if (symbol.isEmpty())
        symbol = code;
    cache.insert(cacheKey, symbol);
    return symbol;
}

} // namespace

double roundHalfEven(double amount, int fractionDigits)
{
    if (!std::isfinite(amount))
        return amount;
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    if (r.ec != std::errc())
        return amount;
    std::string text(buffer, r.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    auto dot = text.find('.');
    if (dot == std::string::npos) {
        text += '.';
        dot = text.size() - 1;
    }
    std::string fraction = text.substr(dot + 1);
    std::string digits = text.substr(0, dot);
    if (fraction.size() <= static_cast<size_t>(fractionDigits))
        return amount;

    const std::string kept = fraction.substr(0, fractionDigits);
    const std::string rest = fraction.substr(fractionDigits);
    std::string number = digits + kept; // an integer in units of 10^-fractionDigits
    bool roundUp = false;
    if (rest[0] > '5') {
        roundUp = true;
    } else if (rest[0] == '5') {
        const bool exactlyHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        roundUp = !exactlyHalf || ((number.back() - '0') % 2 == 1);
    }
    if (roundUp) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[i] == '9')
            number[i--] = '0';
        if (i >= 0)
            ++number[i];
        else
            number.insert(number.begin(), '1');
    }
    number.insert(number.end() - fractionDigits, '.');
    double result = 0;
    std::from_chars(number.data(), number.data() + number.size(), result);
    return negative ? -result : result;
}

QString fixed2(double amount) { return fixedDigits(amount, 2); }
QString fixed1(double amount) { return fixedDigits(amount, 1); }

std::optional<QString> currency(double amount, const QString& currencyCode, const QLocale& requested)
{
    const QString code = currencyCode.toUpper();
    if (!isCurrencyCode(code) || !std::isfinite(amount))
        return std::nullopt;
    // The C locale has no currency conventions; use the plain English ones.
    const QLocale locale = requested.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                               : requested;
    const QString symbol = symbolFor(code, locale);
    const double rounded = roundHalfEven(amount, 2);
    QString text = locale.toCurrencyString(std::fabs(rounded), symbol, 2);
    // A letter code as symbol must not run into the digits ("CHF 12.50", not "CHF12.50").
    if (text.startsWith(symbol) && symbol.back().isLetter() && text.size() > symbol.size()
        && text.at(symbol.size()).isDigit())
        text.insert(symbol.size(), QChar(0x00A0));
    if (std::signbit(rounded) && rounded != 0)
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace MoneyText
