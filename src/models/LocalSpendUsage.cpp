#include "LocalSpendUsage.h"

#include "MoneyText.h"

LocalSpendUsage LocalSpendUsage::empty()
{
    LocalSpendUsage u;
    u.periodLabel = QStringLiteral("Today");
    return u;
}

QString LocalSpendUsage::formatCurrency(double amountUsd, const QLocale& locale)
{
    if (auto text = MoneyText::currency(amountUsd, QStringLiteral("USD"), locale))
        return *text;
    return QLatin1Char('$') + MoneyText::fixed2(amountUsd);
}

QString LocalSpendUsage::formatTokenCount(qint64 count)
{
    if (count >= 1'000'000)
        return MoneyText::fixed1(static_cast<double>(count) / 1'000'000.0) + QLatin1Char('M');
    if (count >= 1'000)
        return MoneyText::fixed1(static_cast<double>(count) / 1'000.0) + QLatin1Char('K');
    return QString::number(count);
}

std::optional<double> LocalSpendUsage::budgetPercentage() const
{
    if (!dailyBudgetUsd || !(*dailyBudgetUsd > 0))
        return std::nullopt;
    return totalCostUsd / *dailyBudgetUsd * 100.0;
}

Vendor Vendor::fromRawValue(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("anthropic"))
        return anthropic();
    if (lower == QLatin1String("google"))
        return google();
    return unknown(text);
}

QString Vendor::rawValue() const
{
    switch (m_kind) {
    case Kind::anthropic:
        return QStringLiteral("anthropic");
    case Kind::google:
        return QStringLiteral("google");
    case Kind::unknown:
        break;
    }
    return m_text;
}

QString Vendor::displayName() const
{
    switch (m_kind) {
    case Kind::anthropic:
        return QStringLiteral("Anthropic");
    case Kind::google:
        return QStringLiteral("Google Cloud");
    case Kind::unknown:
        break;
    }
    if (m_text.isEmpty())
        return QStringLiteral("Unknown");
    // Upper-case the first character (a surrogate pair counts as one) and keep the rest.
    const qsizetype firstLength = m_text.at(0).isHighSurrogate() && m_text.size() > 1 ? 2 : 1;
    return m_text.left(firstLength).toUpper() + m_text.mid(firstLength);
}
