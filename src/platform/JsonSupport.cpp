#include "JsonSupport.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>
#include <vector>

namespace Json {

namespace {

std::string escapeSlashesIn(std::string text)
{
    // Outside strings JSON never contains "/", so every slash in the text is inside a string.
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '/')
            out += "\\/";
        else
            out += c;
    }
    return out;
}

// Visits every number of a document without recursing, so depth costs no stack.
template <typename J, typename Visit>
void forEachFloat(J& root, Visit visit)
{
    std::vector<J*> pending{&root};
    while (!pending.empty()) {
        J* j = pending.back();
        pending.pop_back();
        if (j->is_structured()) {
            for (auto& child : *j)
                pending.push_back(&child);
        } else if (j->is_number_float()) {
            visit(*j);
        }
    }
}

template <typename J>
std::string dumpAny(const J& j, WriteOptions options)
{
    forEachFloat(j, [](const J& number) {
        if (!std::isfinite(number.template get<double>()))
            throw nlohmann::json::type_error::create(318, "a number is not finite (NaN or infinity); JSON has no form for it", nullptr);
    });
    std::string text = j.dump(options.indent, ' ', false, nlohmann::json::error_handler_t::replace);
    return options.escapeSlashes ? escapeSlashesIn(std::move(text)) : text;
}

template <typename J>
bool clampAny(J& root)
{
    bool changed = false;
    forEachFloat(root, [&](J& number) {
        const double d = number.template get<double>();
        if (std::isfinite(d))
            return;
        number = std::isnan(d) ? 0.0 : std::copysign(std::numeric_limits<double>::max(), d);
        changed = true;
    });
    return changed;
}

} // namespace

bool clampNonFinite(nlohmann::json& j) { return clampAny(j); }
bool clampNonFinite(nlohmann::ordered_json& j) { return clampAny(j); }

std::string dump(const nlohmann::json& j, WriteOptions options) { return dumpAny(j, options); }
std::string dump(const nlohmann::ordered_json& j, WriteOptions options) { return dumpAny(j, options); }

QByteArray dumpBytes(const nlohmann::json& j, WriteOptions options)
{
    return QByteArray::fromStdString(dump(j, options));
}

QByteArray dumpBytes(const nlohmann::ordered_json& j, WriteOptions options)
{
    return QByteArray::fromStdString(dump(j, options));
}

std::optional<nlohmann::json> parse(const QByteArray& bytes)
{
    auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}

std::optional<nlohmann::ordered_json> parseOrdered(const QByteArray& bytes)
{
    auto j = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}

double toReferenceSeconds(const QDateTime& t)
{
    return static_cast<double>(t.toMSecsSinceEpoch() - kReferenceDateUnixSeconds * 1000) / 1000.0;
}

QDateTime fromReferenceSeconds(double seconds)
{
    // Beyond about ±280,000 years the millisecond count no longer fits; such a value is no date.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 8.0e15)
        return {};
    const double ms = std::round(seconds * 1000.0) + static_cast<double>(kReferenceDateUnixSeconds) * 1000.0;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}

QString uuidText(const QUuid& u) { return u.toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QDateTime> parseIso8601(const QString& text, Fraction fraction)
{
    // "\z", not "$": "$" also matches before a final line break.
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}:\d{2})\z)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool hasFraction = m.capturedLength(7) > 0;
    if ((fraction == Fraction::Forbidden && hasFraction) || (fraction == Fraction::Required && !hasFraction))
        return std::nullopt;

    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int msec = 0;
    if (hasFraction)
        msec = (m.captured(7) + QStringLiteral("00")).left(3).toInt();

    int offsetSeconds = 0;
    const QString zone = m.captured(8);
    if (zone != QLatin1String("Z")) {
        const int oh = zone.mid(1, 2).toInt();
        const int om = zone.mid(4, 2).toInt();
        if (oh > 23 || om > 59)
            return std::nullopt;
        offsetSeconds = (oh * 3600 + om * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    QDateTime t(date, QTime(hour, minute, second, msec), Qt::OffsetFromUTC, offsetSeconds);
    return t.toUTC();
}

QString formatIso8601(const QDateTime& t, bool withMilliseconds)
{
    const QDateTime utc = t.toUTC();
    return utc.toString(withMilliseconds ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")
                                         : QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

} // namespace Json
