#pragma once

#include "GameImage.h"

#include <QString>

namespace savedgame {

// NotAFile: a folder, a pipe or a device, which could block the read or never end it.
// TooLarge: above MaxGameFileSize. ShortRead: the system failed before the last byte.
// Changed: the file's size, modification or change time moved while it was read, so the
// bytes may be half old.
enum class LoadProblem { None, CannotOpen, NotAFile, TooLarge, ShortRead, Changed, TooShort };

struct LoadResult {
    GameImage image;  // all four pieces empty unless problem is None
    LoadProblem problem = LoadProblem::None;
    qint64 fileSize = 0;  // the size the open file reported
    qint64 bytesRead = 0;  // how far the read came, for ShortRead
    QString systemReason;  // the platform's words for CannotOpen and ShortRead
};

// Opens without blocking, checks type and size on the open file, then reads exactly that
// many bytes straight into the pieces; anything less loads nothing.
[[nodiscard]] LoadResult loadGameImage(const QString& path);

}  // namespace savedgame
