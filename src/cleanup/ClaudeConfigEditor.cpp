#include "ClaudeConfigEditor.h"

#include "AtomicFile.h"
#include "JsonNumbers.h"
#include "RegularFile.h"
#include "SafeRemove.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>

namespace {

const QString kNotJSON = QStringLiteral("not valid JSON \u2014 left untouched");

// Only a regular file is read: a FIFO or a device in its place is left alone, never waited on.
bool readAll(const QString& path, QByteArray* bytes)
{
    auto read = RegularFile::read(path);
    if (!read)
        return false;
    *bytes = std::move(*read);
    return true;
}

std::optional<nlohmann::json> parseObject(const QByteArray& bytes)
{
    nlohmann::json value = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    try {
        AtomicFile::write(path, bytes);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

std::optional<nlohmann::json> ClaudeConfigEditor::readJSONObject(const QString& path)
{
    QByteArray bytes;
    if (!readAll(path, &bytes))
        return std::nullopt;
    return parseObject(bytes);
}

QString ClaudeConfigEditor::backUp(const QString& path) const
{
    const QString backup = backupPath(path);
    if (SafeRemove::exists(backup))
        return {};
    QByteArray bytes;
    if (!readAll(path, &bytes))
        return QStringLiteral("Could not back up ") + path + QStringLiteral(": not a readable regular file");
    // O_EXCL: never written through something planted at the backup path meanwhile.
    const int fd = ::open(QFile::encodeName(backup).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return QStringLiteral("Could not back up ") + path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(QFile::encodeName(backup).constData());
            return QStringLiteral("Could not back up ") + path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
        }
        done += n;
    }
    ::close(fd);
    return {};
}

ClaudeConfigEditor::Outcome ClaudeConfigEditor::editJSONObject(const QString& path, const Transform& transform) const
{
    if (!QFile::exists(path))
        return Outcome::noChange();
    QByteArray bytes;
    if (!readAll(path, &bytes))
        return Outcome::failed(kNotJSON);
    // The numbers the edit does not touch are written back exactly as they were.
    Json::VerbatimNumbers numbers;
    const auto object = numbers.parse<nlohmann::json>(bytes);
    if (!object || !object->is_object())
        return Outcome::failed(kNotJSON);
    const auto changed = transform(*object);
    if (!changed)
        return Outcome::noChange();
    if (const QString error = backUp(path); !error.isEmpty())
        return Outcome::failed(error);
    std::string text;
    try {
        text = numbers.dump(*changed, 2) + "\n";
    } catch (const std::exception& e) {
        return Outcome::failed(QString::fromUtf8(e.what()));
    }
    if (const QString error = writeFile(path, QByteArray::fromStdString(text)); !error.isEmpty())
        return Outcome::failed(error);
    return Outcome::edited();
}

ClaudeConfigEditor::Outcome ClaudeConfigEditor::stripBlock(const QString& path, const QString& startMarker,
                                                         const QString& endMarker) const
{
    QByteArray bytes;
    if (!readAll(path, &bytes))
        return Outcome::noChange();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Outcome::noChange();
    const qsizetype start = text.indexOf(startMarker);
    if (start < 0)
        return Outcome::noChange();
    const qsizetype end = text.indexOf(endMarker, start + startMarker.size());
    if (end < 0)
        return Outcome::noChange();
    qsizetype blockEnd = end + endMarker.size();
    if (blockEnd < text.size() && text.at(blockEnd) == u'\n')
        ++blockEnd;
    text.remove(start, blockEnd - start);
    if (const QString error = backUp(path); !error.isEmpty())
        return Outcome::failed(error);
    if (const QString error = writeFile(path, text.toUtf8()); !error.isEmpty())
        return Outcome::failed(error);
    return Outcome::edited();
}
