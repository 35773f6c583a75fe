#include "UpdateSignature.h"

#include <QFile>

#include "Ed25519Check.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>


namespace UpdateSignature {

namespace {

bool verifyBytes(const unsigned char* data, size_t size, const QByteArray& signature, const QByteArray& publicKey)
{
    return Ed25519Check::verify(data, size, signature.toStdString(), publicKey.toStdString());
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
