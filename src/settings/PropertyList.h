#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// Reads an XML property list into Qt values: dict → QVariantMap, array → QVariantList,
// string → QString, integer → qint64, real → double, true/false → bool, date → QDateTime,
// data → QByteArray.
namespace PropertyList {
std::optional<QVariant> parse(const QByteArray& bytes, QString* error = nullptr);
} // namespace PropertyList
