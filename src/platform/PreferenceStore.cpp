#include "PreferenceStore.h"

#include "JsonSupport.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// Skips leading blanks; returns the rest as Latin-1 bytes for number parsing.
QByteArray numericText(const QVariant& v)
{
    return v.toString().trimmed().toLatin1();
}

} // namespace

PreferenceStore::WriteBatch::WriteBatch(PreferenceStore* store)
    : m_store(store)
{
    if (store)
        store->m_batches.ref();
}

PreferenceStore::WriteBatch::~WriteBatch()
{
    PreferenceStore* store = m_store.data();
    if (store && !store->m_batches.deref())
        store->writeHeldBack();
}

bool PreferenceStore::toBoolean(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return v.toDouble() != 0.0;
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString s = v.toString().trimmed();
    int i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    while (i < s.size() && s[i] == u'0')
        ++i;
    if (i >= s.size())
        return false;
    const QChar c = s[i];
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

qint64 PreferenceStore::toInteger(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::UInt)
        return v.toLongLong();
    if (isNumber(v)) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return 0;
        if (d >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        if (d <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(d);
    }
    if (!isText(v))
        return 0;
    const QByteArray text = numericText(v);
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    qint64 result = 0;
    const auto [ptr, ec] = std::from_chars(first, last, result);
    if (ec == std::errc::result_out_of_range)
        return (first != last && *first == '-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return ec == std::errc() ? result : 0;
}

double PreferenceStore::toDouble(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (isNumber(v))
        return v.toDouble();
    if (!isText(v))
        return 0.0;
    const QByteArray text = numericText(v);
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    double result = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, result);
    return ec == std::errc() ? result : 0.0;
}

bool PreferenceStore::boolean(const QString& key) const { return toBoolean(value(key)); }
qint64 PreferenceStore::integer(const QString& key) const { return toInteger(value(key)); }
double PreferenceStore::doubleValue(const QString& key) const { return toDouble(value(key)); }

std::optional<QString> PreferenceStore::string(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    // A one-item list and a text look the same once INI has stored them.
    if (v.typeId() == QMetaType::QStringList && v.toStringList().size() == 1)
        return v.toStringList().constFirst();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (isNumber(v))
        return QString::number(v.toLongLong());
    return std::nullopt;
}

std::optional<QStringList> PreferenceStore::stringList(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    if (v.typeId() == QMetaType::QString)
        return QStringList {v.toString()};
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        for (const QVariant& item : v.toList()) {
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            out << item.toString();
        }
        return out;
    }
    // INI writes an empty list as a key without a usable value.
    if (!v.isValid() && contains(key))
        return QStringList {};
    return std::nullopt;
}

std::optional<QByteArray> PreferenceStore::data(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

std::optional<QDateTime> PreferenceStore::date(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime t = v.toDateTime();
        return t.isValid() ? std::optional<QDateTime>(t) : std::nullopt;
    }
    if (v.typeId() == QMetaType::QString)
        return Json::parseIso8601(v.toString());
    return std::nullopt;
}

std::optional<QVariantMap> PreferenceStore::map(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QVariantMap)
        return v.toMap();
    if (v.typeId() == QMetaType::QVariantHash) {
        QVariantMap out;
        const QVariantHash hash = v.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }
    return std::nullopt;
}

QString PreferenceStore::keepAside(const QString& baseKey, const QVariant& value, bool* alreadyKept)
{
    const QString prefix = baseKey + QLatin1Char('.');
    for (const QString& k : keys()) {
        if ((k == baseKey || k.startsWith(prefix)) && this->value(k) == value) {
            if (alreadyKept)
                *alreadyKept = true;
            return k;
        }
    }
    if (alreadyKept)
        *alreadyKept = false;
    QString key = baseKey;
    for (qint64 stamp = QDateTime::currentMSecsSinceEpoch(); contains(key); ++stamp)
        key = prefix + QString::number(stamp);
    set(key, value);
    return key;
}
