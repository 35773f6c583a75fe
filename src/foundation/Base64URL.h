#pragma once

#include <QByteArray>
#include <QString>

// Base64 with the URL-safe alphabet ("-" and "_") and no "=" padding; 32 bytes give 43 characters.
namespace Base64URL {

inline QString encode(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace Base64URL
