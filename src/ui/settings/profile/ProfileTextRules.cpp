#include "ProfileTextRules.h"

#include "DesignTokens.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

bool isSpaceOrTab(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

} // namespace

QString ProfileTextRules::trimSpacesAndTabs(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool ProfileTextRules::canonicallyEqual(const QString& a, const QString& b)
{
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool ProfileTextRules::codePointLess(const QString& a, const QString& b)
{
    const auto x = a.normalized(QString::NormalizationForm_C).toUcs4();
    const auto y = b.normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

std::optional<qint64> ProfileTextRules::parseWholeInteger(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate towards the negative side, which holds one more value than the positive.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<double> ProfileTextRules::parseAmount(const QString& text)
{
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?")));
    const QString trimmed = trimSpacesAndTabs(text);
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

QString ProfileTextRules::amountText(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // An amount stored with more precision (typed as 12.345) must not change when its shown
    // text is saved again, so it shows in full.
    if (parseAmount(text) != amount)
        return QString::number(amount, 'f', QLocale::FloatingPointShortest);
    return text;
}

QColor ProfileTextRules::colorForThreshold(qint64 percent)
{
    if (percent >= 90)
        return SettingsColors::usageCritical();
    if (percent >= 70)
        return SettingsColors::usageHigh();
    if (percent >= 50)
        return SettingsColors::usageMedium();
    return SettingsColors::usageLow();
}
