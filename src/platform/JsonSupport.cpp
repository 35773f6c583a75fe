#include "JsonSupport.h"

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

namespace {

// The value of the ASCII digits text[from, from + count), or -1.
int digits(const QString& text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool at(const QString& text, qsizetype i, char16_t c) { return i < text.size() && text.at(i).unicode() == c; }

} // namespace

// yyyy-MM-ddTHH:mm:ss[.f{1,9}](Z|±HH:mm), nothing before or after. Read by hand: it runs on
// every stored date and every usage answer, and a pattern would keep the regex engine resident.
std::optional<QDateTime> parseIso8601(const QString& text, Fraction fraction)
{
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || !at(text, 4, u'-') || !at(text, 7, u'-')
        || !at(text, 10, u'T') || !at(text, 13, u':') || !at(text, 16, u':'))
        return std::nullopt;
    qsizetype i = 19;
    int msec = 0;
    const bool hasFraction = at(text, i, u'.');
    if (hasFraction) {
        ++i;
        int count = 0;
        for (int digit; count < 9 && (digit = digits(text, i, 1)) >= 0; ++count, ++i)
            if (count < 3)
                msec = msec * 10 + digit;
        if (count == 0)
            return std::nullopt;
        for (int k = count; k < 3; ++k)
            msec *= 10;
    }
    if ((fraction == Fraction::Forbidden && hasFraction) || (fraction == Fraction::Required && !hasFraction))
        return std::nullopt;

    int offsetSeconds = 0;
    if (at(text, i, u'Z')) {
        ++i;
    } else if (at(text, i, u'+') || at(text, i, u'-')) {
        const int oh = digits(text, i + 1, 2), om = digits(text, i + 4, 2);
        if (oh < 0 || om < 0 || !at(text, i + 3, u':') || oh > 23 || om > 59)
            return std::nullopt;
        offsetSeconds = (oh * 3600 + om * 60) * (at(text, i, u'-') ? -1 : 1);
        i += 6;
    } else {
        return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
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
