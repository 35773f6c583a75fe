#include "X509Support.h"

#include "RegularFile.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace X509Support {
namespace {

const QString kBegin = QStringLiteral("-----BEGIN CERTIFICATE-----");
const QString kEnd = QStringLiteral("-----END CERTIFICATE-----");

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

X509Ptr fromDER(const QByteArray& der)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509Ptr cert(d2i_X509(nullptr, &p, long(der.size())));
    // Trailing bytes mean the block was not one certificate.
    if (cert && p != reinterpret_cast<const unsigned char*>(der.constData()) + der.size())
        cert.reset();
    return cert;
}

std::optional<QString> commonName(X509_NAME* name)
{
    if (!name)
        return std::nullopt;
    for (int i = 0; i < X509_NAME_entry_count(name); ++i) {
        X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, i);
        if (OBJ_obj2nid(X509_NAME_ENTRY_get_object(entry)) != NID_commonName)
            continue;
        unsigned char* utf8 = nullptr;
        const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(entry));
        if (length < 0)
            continue;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
        OPENSSL_free(utf8);
        return text;
    }
    return std::nullopt;
}

std::optional<QByteArray> publicKeyPEM(EVP_PKEY* key)
{
    if (!key)
        return std::nullopt;
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    if (!out || PEM_write_bio_PUBKEY(out.get(), key) != 1)
        return std::nullopt;
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return QByteArray(data, qsizetype(size)).trimmed();
}

std::unique_ptr<BIO, decltype(&BIO_free)> memoryBIO(const QByteArray& bytes)
{
    return {BIO_new_mem_buf(bytes.constData(), int(bytes.size())), &BIO_free};
}

} // namespace

QList<QByteArray> parsePEMChain(const QString& text)
{
    QList<QByteArray> out;
    qsizetype position = 0;
    for (;;) {
        const qsizetype begin = text.indexOf(kBegin, position);
        if (begin < 0)
            return out;
        const qsizetype bodyStart = begin + kBegin.size();
        const qsizetype end = text.indexOf(kEnd, bodyStart);
        if (end < 0)
            return out;
        // A bundle holds some 150 of these, read at every start and health check.
        QByteArray body;
        body.reserve(end - bodyStart);
        for (qsizetype i = bodyStart; i < end; ++i)
            if (!text.at(i).isSpace())
                body += text.at(i).toLatin1();
        const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && !decoded.decoded.isEmpty() && fromDER(decoded.decoded))
            out << decoded.decoded;
        position = end + kEnd.size();
    }
}

QList<QByteArray> certificatesInFile(const QString& path)
{
    const auto bytes = RegularFile::read(path);
    if (!bytes)
        return {};
    return parsePEMChain(QString::fromUtf8(*bytes));
}

std::optional<QByteArray> firstCertDER(const QString& path)
{
    const auto bytes = RegularFile::read(path);
    if (!bytes)
        return std::nullopt;
    const auto chain = parsePEMChain(QString::fromUtf8(*bytes));
    if (chain.isEmpty())
        return std::nullopt;
    return chain.first();
}

QByteArray pemFromDER(const QByteArray& der)
{
    QByteArray out = kBegin.toLatin1() + '\n';
    const QByteArray b64 = der.toBase64();
    for (qsizetype i = 0; i < b64.size(); i += 64)
        out += b64.mid(i, 64) + '\n';
    return out + kEnd.toLatin1() + '\n';
}

QString sha1Hex(const QByteArray& der)
{
    return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha1).toHex()).toUpper();
}

std::optional<QString> issuerCommonName(const QByteArray& der)
{
    const X509Ptr cert = fromDER(der);
    return cert ? commonName(X509_get_issuer_name(cert.get())) : std::nullopt;
}

std::optional<QString> subjectCommonName(const QByteArray& der)
{
    const X509Ptr cert = fromDER(der);
    return cert ? commonName(X509_get_subject_name(cert.get())) : std::nullopt;
}

bool isCA(const QByteArray& der)
{
    const X509Ptr cert = fromDER(der);
    return cert && X509_check_ca(cert.get()) >= 1 && (X509_get_extension_flags(cert.get()) & EXFLAG_CA);
}

std::optional<QByteArray> certificatePublicKeyPEM(const QByteArray& certPEM)
{
    auto in = memoryBIO(certPEM);
    X509Ptr cert(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr));
    if (!cert)
        return std::nullopt;
    return publicKeyPEM(X509_get0_pubkey(cert.get()));
}

std::optional<QByteArray> privateKeyPublicKeyPEM(const QByteArray& keyPEM)
{
    auto in = memoryBIO(keyPEM);
    // No passphrase callback: an encrypted key does not parse, it never prompts.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(in.get(), nullptr, [](char*, int, int, void*) { return 0; }, nullptr), &EVP_PKEY_free);
    return publicKeyPEM(key.get());
}

QString outsideText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const auto category = c.category();
        out += (category == QChar::Other_Control || category == QChar::Other_Format) ? QChar(0xFFFD) : c;
    }
    return out;
}

} // namespace X509Support
