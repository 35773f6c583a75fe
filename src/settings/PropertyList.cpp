#include "PropertyList.h"

#include "JsonSupport.h"

#include <QXmlStreamReader>

namespace PropertyList {
namespace {

struct Failure {
    QString message;
};

QVariant readValue(QXmlStreamReader& xml);

QVariant readDict(QXmlStreamReader& xml)
{
    QVariantMap map;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("key"))
            throw Failure{QStringLiteral("expected <key> in <dict>")};
        const QString key = xml.readElementText();
        if (!xml.readNextStartElement())
            throw Failure{QStringLiteral("key without value: ") + key};
        map.insert(key, readValue(xml));
    }
    return map;
}

QVariant readValue(QXmlStreamReader& xml)
{
    const auto name = xml.name().toString();
    if (name == QLatin1String("dict"))
        return readDict(xml);
    if (name == QLatin1String("array")) {
        QVariantList list;
        while (xml.readNextStartElement())
            list << readValue(xml);
        return list;
    }
    if (name == QLatin1String("string"))
        return xml.readElementText();
    if (name == QLatin1String("integer")) {
        bool ok = false;
        const qint64 v = xml.readElementText().trimmed().toLongLong(&ok);
        if (!ok)
            throw Failure{QStringLiteral("bad <integer>")};
        return v;
    }
    if (name == QLatin1String("real")) {
        bool ok = false;
        const double v = xml.readElementText().trimmed().toDouble(&ok);
        if (!ok)
            throw Failure{QStringLiteral("bad <real>")};
        return v;
    }
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        xml.skipCurrentElement();
        return name == QLatin1String("true");
    }
    if (name == QLatin1String("date")) {
        const auto d = Json::parseIso8601(xml.readElementText().trimmed());
        if (!d)
            throw Failure{QStringLiteral("bad <date>")};
        return *d;
    }
    if (name == QLatin1String("data"))
        return QByteArray::fromBase64(xml.readElementText().toLatin1(), QByteArray::IgnoreBase64DecodingErrors);
    throw Failure{QStringLiteral("unknown element <") + name + QStringLiteral(">")};
}

} // namespace

std::optional<QVariant> parse(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader xml(bytes);
    try {
        if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
            throw Failure{QStringLiteral("not an XML property list")};
        if (!xml.readNextStartElement())
            throw Failure{QStringLiteral("empty property list")};
        QVariant root = readValue(xml);
        if (xml.hasError())
            throw Failure{xml.errorString()};
        return root;
    } catch (const Failure& f) {
        if (error)
            *error = xml.hasError() ? xml.errorString() : f.message;
        return std::nullopt;
    }
}

} // namespace PropertyList
