#include "UpdateSignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace UpdateSignature {

namespace {

bool verifyBytes(const unsigned char* data, size_t size, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    static const unsigned char empty = 0;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()), 64,
                            size ? data : &empty, size) == 1;
}

} // namespace

QByteArray builtInPublicKey()
{
    const auto decoded = QByteArray::fromBase64Encoding(QByteArrayLiteral(SL_UPDATE_PUBLIC_KEY),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && (*decoded).size() == 32 ? *decoded : QByteArray();
}

bool verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    return verifyBytes(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), signature,
                       publicKey);
}

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const size_t size = size_t(st.st_size);
    if (size == 0) {
        ::close(fd);
        return verifyBytes(nullptr, 0, signature, publicKey);
    }
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return false;
    ::madvise(map, size, MADV_SEQUENTIAL);
    ::madvise(map, size, MADV_WILLNEED);
    const bool ok = verifyBytes(static_cast<const unsigned char*>(map), size, signature, publicKey);
    ::munmap(map, size);
    return ok;
}

} // namespace UpdateSignature
