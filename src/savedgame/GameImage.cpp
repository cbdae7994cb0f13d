#include "GameImage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace savedgame {

namespace {

constexpr std::string_view LineEnd{"\r\n", 2};

std::string cut(const QByteArray& bytes, std::size_t offset, std::size_t length)
{
    return std::string(bytes.constData() + offset, length);
}

// A write that stops short sets no error on the device, so the count alone tells; the
// platform's reason, when there is one, is in the device or else still in errno.
QString shortWriteReason(const QSaveFile& file, qint64 written, qint64 total, int systemError)
{
    QString reason = QStringLiteral("Only %1 of %2 bytes could be written.").arg(written).arg(total);
    if (file.error() != QFileDevice::NoError)
        reason += QLatin1Char(' ') + file.errorString();
    else if (systemError != 0)
        reason += QLatin1Char(' ') + QString::fromLocal8Bit(std::strerror(systemError));
    return reason;
}

}  // namespace

Byte byteAt(const std::string& piece, std::size_t offset)
{
    return static_cast<Byte>(piece.at(offset));
}

void setByte(std::string& piece, std::size_t offset, Byte value)
{
    piece.at(offset) = static_cast<char>(value);
}

LoadResult loadGameImage(const QString& path)
{
    LoadResult result;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        result.problem = LoadProblem::NotAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = LoadProblem::CannotOpen;
        result.systemReason = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.problem = LoadProblem::CannotRead;
        result.systemReason = file.errorString();
        return result;
    }
    result.fileSize = bytes.size();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (size < FixedPiecesLength) {
        result.problem = LoadProblem::TooShort;
        return result;
    }
    result.image.GameHead = cut(bytes, 0, HeadLength);
    result.image.GameCredits = cut(bytes, CreditsFileOffset, CreditsLength);
    result.image.GameShips = cut(bytes, ShipsFileOffset, ShipsLength);
    result.image.GameTail = cut(bytes, FixedPiecesLength, size - FixedPiecesLength);
    return result;
}

SaveResult writeGameImage(const GameImage& image, const QString& path)
{
    // Past a file-size limit the system raises SIGXFSZ, which would end the program with
    // the old file intact but no word to the user; ignored, the write fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);

    // Unbuffered, so that each write's count is what reached the file and no error can
    // surface only in the flush inside commit(), which would not stop the replacement.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};

    const std::array<std::string_view, 5> parts{
        image.GameHead, image.GameCredits, image.GameShips, image.GameTail, LineEnd};
    qint64 total = 0;
    for (const std::string_view part : parts)
        total += static_cast<qint64>(part.size());

    qint64 done = 0;
    for (const std::string_view part : parts) {
        const auto length = static_cast<qint64>(part.size());
        errno = 0;
        const qint64 written = file.write(part.data(), length);
        const int systemError = errno;
        if (written != length) {
            const QString reason =
                shortWriteReason(file, done + std::max<qint64>(written, 0), total, systemError);
            file.cancelWriting();
            return {false, reason};
        }
        done += written;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

}  // namespace savedgame
