#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Certificate and key handling in process through OpenSSL: PEM blocks, fingerprints, names and
// public keys. Private keys are parsed from memory only and never written anywhere.
namespace X509Support {

// The DER bytes of each "-----BEGIN CERTIFICATE-----" block that holds a certificate, in order.
// A block whose Base64 or DER is bad is skipped; a block without its end marker ends the walk.
QList<QByteArray> parsePEMChain(const QString& text);
// The first certificate of a PEM file; none when the file cannot be read or holds none.
std::optional<QByteArray> firstCertDER(const QString& path);
// Every certificate of a PEM file (empty when unreadable).
QList<QByteArray> certificatesInFile(const QString& path);
QByteArray pemFromDER(const QByteArray& der);

// SHA-1 of the DER bytes as 40 upper-case hexadecimal digits.
QString sha1Hex(const QByteArray& der);
// The first common name of the issuer / subject whose value is text; none without one.
std::optional<QString> issuerCommonName(const QByteArray& der);
std::optional<QString> subjectCommonName(const QByteArray& der);
// Whether the certificate says it is a certificate authority (basic constraints CA:TRUE).
bool isCA(const QByteArray& der);

// The public key (SubjectPublicKeyInfo) as PEM, of the first certificate or of a private key
// given as PEM; none when the PEM does not parse.
std::optional<QByteArray> certificatePublicKeyPEM(const QByteArray& certPEM);
std::optional<QByteArray> privateKeyPublicKeyPEM(const QByteArray& keyPEM);

// Text from outside (a certificate's names): control and format characters become U+FFFD, so a
// name cannot break a log line or reorder what a view shows around it.
QString outsideText(const QString& text);

} // namespace X509Support
