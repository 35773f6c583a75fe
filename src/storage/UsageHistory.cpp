#include "UsageHistory.h"

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "DecimalText.h"
#include "JsonRead.h"
#include "JsonSupport.h"
#include "MoneyText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

void sortNewestFirst(std::vector<UsageSnapshot>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const UsageSnapshot& a, const UsageSnapshot& b) { return a.timestamp > b.timestamp; });
}

// Writes a snapshot with dates through `date`; absent optionals are left out.
template <typename J, typename DateFn>
J encodeSnapshot(const UsageSnapshot& s, DateFn date)
{
    J j = J::object();
    j["id"] = Json::uuidText(s.id).toStdString();
    j["timestamp"] = date(s.timestamp);
    j["resetType"] = resetTypeRawValue(s.resetType).toStdString();
    auto put = [&j](const char* key, const auto& value) { JsonRead::putOptional(j, key, value); };
    put("sessionTokensUsed", s.sessionTokensUsed);
    put("sessionPercentage", s.sessionPercentage);
    put("weeklyTokensUsed", s.weeklyTokensUsed);
    put("weeklyPercentage", s.weeklyPercentage);
    put("opusWeeklyTokensUsed", s.opusWeeklyTokensUsed);
    put("opusWeeklyPercentage", s.opusWeeklyPercentage);
    put("sonnetWeeklyTokensUsed", s.sonnetWeeklyTokensUsed);
    put("sonnetWeeklyPercentage", s.sonnetWeeklyPercentage);
    put("apiSpendCents", s.apiSpendCents);
    put("apiPrepaidCreditsCents", s.apiPrepaidCreditsCents);
    put("apiCurrency", s.apiCurrency);
    j["triggeringResetTime"] = date(s.triggeringResetTime);
    return j;
}

bool allFinite(const UsageSnapshot& s)
{
    for (const auto& v : {s.sessionPercentage, s.weeklyPercentage, s.opusWeeklyPercentage, s.sonnetWeeklyPercentage})
        if (v && !std::isfinite(*v))
            return false;
    return true;
}

// Counts are stored as JSON integers: a float, even a whole one, is refused.
std::optional<qint64> optionalCount(const nlohmann::json& j, const char* key)
{
    const nlohmann::json* v = JsonRead::member(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_number_integer())
        JsonRead::wrongType(key, "integer");
    return JsonRead::integer<qint64>(*v, key);
}

UsageSnapshot decodeSnapshot(const nlohmann::json& j)
{
    using namespace JsonRead;
    requireObject(j, "snapshot");
    UsageSnapshot s;
    s.id = required<QUuid>(j, "id");
    s.timestamp = required<QDateTime>(j, "timestamp");
    const QString type = required<QString>(j, "resetType");
    const auto parsedType = resetTypeFromRawValue(type);
    if (!parsedType)
        throw std::runtime_error("unknown reset type \"" + type.toStdString() + "\"");
    s.resetType = *parsedType;
    s.sessionTokensUsed = optionalCount(j, "sessionTokensUsed");
    s.sessionPercentage = optional<double>(j, "sessionPercentage");
    s.weeklyTokensUsed = optionalCount(j, "weeklyTokensUsed");
    s.weeklyPercentage = optional<double>(j, "weeklyPercentage");
    s.opusWeeklyTokensUsed = optionalCount(j, "opusWeeklyTokensUsed");
    s.opusWeeklyPercentage = optional<double>(j, "opusWeeklyPercentage");
    s.sonnetWeeklyTokensUsed = optionalCount(j, "sonnetWeeklyTokensUsed");
    s.sonnetWeeklyPercentage = optional<double>(j, "sonnetWeeklyPercentage");
    s.apiSpendCents = optionalCount(j, "apiSpendCents");
    s.apiPrepaidCreditsCents = optionalCount(j, "apiPrepaidCreditsCents");
    s.apiCurrency = optional<QString>(j, "apiCurrency");
    s.triggeringResetTime = required<QDateTime>(j, "triggeringResetTime");
    return s;
}

// As "%.1f" writes it: the exact binary value rounded, so 12.25 gives "12.2".
QString percentCell(const std::optional<double>& v)
{
    return v ? MoneyText::fixed1(*v) : QString();
}

QString integerCell(const std::optional<qint64>& v)
{
    return v ? QString::number(*v) : QString();
}

// A cell that a spreadsheet reads as text: a leading formula character is neutralised and a
// cell holding a separator, quote or line break is quoted.
QString textCell(const QString& text)
{
    QString cell = text;
    if (!cell.isEmpty() && QStringLiteral("=+-@").contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
        || cell.contains(QLatin1Char('\r'))) {
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

// A new snapshot of `type`, taken at `now` for the reset at `resetTime`, before its figures.
UsageSnapshot stamped(ResetType type, const QDateTime& resetTime, const QDateTime& now)
{
    UsageSnapshot s;
    s.id = QUuid::createUuid();
    s.timestamp = now;
    s.resetType = type;
    s.triggeringResetTime = resetTime;
    return s;
}

} // namespace

QString resetTypeRawValue(ResetType type)
{
    switch (type) {
    case ResetType::sessionReset: return QStringLiteral("sessionReset");
    case ResetType::weeklyReset: return QStringLiteral("weeklyReset");
    case ResetType::billingCycle: return QStringLiteral("billingCycle");
    }
    return {};
}

std::optional<ResetType> resetTypeFromRawValue(const QString& text)
{
    for (ResetType t : {ResetType::sessionReset, ResetType::weeklyReset, ResetType::billingCycle})
        if (resetTypeRawValue(t) == text)
            return t;
    return std::nullopt;
}

UsageSnapshot UsageSnapshot::fromSessionReset(const ClaudeUsage& usage, const QDateTime& resetTime, const QDateTime& now)
{
    UsageSnapshot s = stamped(ResetType::sessionReset, resetTime, now);
    s.sessionTokensUsed = usage.sessionTokensUsed;
    s.sessionPercentage = usage.sessionPercentage;
    return s;
}

UsageSnapshot UsageSnapshot::fromWeeklyReset(const ClaudeUsage& usage, const QDateTime& resetTime, const QDateTime& now)
{
    UsageSnapshot s = stamped(ResetType::weeklyReset, resetTime, now);
    s.weeklyTokensUsed = usage.weeklyTokensUsed;
    s.weeklyPercentage = usage.weeklyPercentage;
    s.opusWeeklyTokensUsed = usage.opusWeeklyTokensUsed;
    s.opusWeeklyPercentage = usage.opusWeeklyPercentage;
    s.sonnetWeeklyTokensUsed = usage.sonnetWeeklyTokensUsed;
    s.sonnetWeeklyPercentage = usage.sonnetWeeklyPercentage;
    return s;
}

UsageSnapshot UsageSnapshot::fromBillingCycleReset(const APIUsage& usage, const QDateTime& resetTime, const QDateTime& now)
{
    UsageSnapshot s = stamped(ResetType::billingCycle, resetTime, now);
    s.apiSpendCents = usage.currentSpendCents;
    s.apiPrepaidCreditsCents = usage.prepaidCreditsCents;
    s.apiCurrency = usage.currency;
    return s;
}

std::vector<UsageSnapshot> UsageHistoryData::snapshotsOf(ResetType type) const
{
    std::vector<UsageSnapshot> out;
    std::copy_if(snapshots.begin(), snapshots.end(), std::back_inserter(out),
                 [type](const UsageSnapshot& s) { return s.resetType == type; });
    return out;
}

std::vector<UsageSnapshot> UsageHistoryData::resetList(ResetType type) const
{
    std::vector<UsageSnapshot> out;
    for (const UsageSnapshot& s : snapshotsOf(type))
        if (s.triggeringResetTime <= s.timestamp.addSecs(60))
            out.push_back(s);
    sortNewestFirst(out);
    return out;
}

std::vector<UsageSnapshot> UsageHistoryData::sessionSnapshots() const { return resetList(ResetType::sessionReset); }
std::vector<UsageSnapshot> UsageHistoryData::weeklySnapshots() const { return resetList(ResetType::weeklyReset); }
std::vector<UsageSnapshot> UsageHistoryData::billingCycleSnapshots() const { return resetList(ResetType::billingCycle); }

std::optional<QString> UsageHistoryData::exportToJSON() const
{
    nlohmann::json list = nlohmann::json::array();
    for (const UsageSnapshot& s : snapshots) {
        if (!allFinite(s))
            return std::nullopt;
        list.push_back(encodeSnapshot<nlohmann::json>(s, [](const QDateTime& t) { return Json::formatIso8601(t).toStdString(); }));
    }
    nlohmann::json root = {{"snapshots", std::move(list)}};
    return QString::fromUtf8(Json::dumpBytes(root, Json::WriteOptions{.indent = 2}));
}

QString UsageHistoryData::exportToCSV(const QTimeZone& zone) const
{
    QString csv = QStringLiteral("Timestamp,Reset Type,Session %,Session Tokens,Weekly %,Weekly Tokens,Opus %,Sonnet %,API Spend,Currency\n");
    std::vector<UsageSnapshot> sorted = snapshots;
    sortNewestFirst(sorted);
    for (const UsageSnapshot& s : sorted) {
        const QStringList cells = {
            s.timestamp.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            resetTypeRawValue(s.resetType),
            percentCell(s.sessionPercentage),
            integerCell(s.sessionTokensUsed),
            percentCell(s.weeklyPercentage),
            integerCell(s.weeklyTokensUsed),
            percentCell(s.opusWeeklyPercentage),
            percentCell(s.sonnetWeeklyPercentage),
            s.apiSpendCents ? shortestDecimalText(double(*s.apiSpendCents) / 100.0) : QString(),
            s.apiCurrency ? textCell(*s.apiCurrency) : QString(),
        };
        csv += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv;
}

QByteArray UsageHistoryData::encodeStored() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const UsageSnapshot& s : snapshots) {
        if (!allFinite(s))
            throw std::runtime_error("a percentage is not a finite number");
        list.push_back(encodeSnapshot<nlohmann::ordered_json>(s, [](const QDateTime& t) { return Json::toReferenceSeconds(t); }));
    }
    nlohmann::ordered_json root;
    root["snapshots"] = std::move(list);
    return Json::dumpBytes(root);
}

UsageHistoryData UsageHistoryData::decodeStored(const QByteArray& bytes)
{
    const auto parsed = Json::parse(bytes);
    if (!parsed || !parsed->is_object())
        throw std::runtime_error("the stored history is not a JSON object");
    auto list = parsed->find("snapshots");
    if (list == parsed->end() || !list->is_array())
        throw std::runtime_error("missing \"snapshots\"");
    UsageHistoryData data;
    for (const auto& element : *list)
        data.snapshots.push_back(decodeSnapshot(element));
    return data;
}
