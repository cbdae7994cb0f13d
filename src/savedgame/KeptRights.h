#pragma once

#include "GameSave.h"

#include <QByteArray>

#include <optional>

#include <sys/stat.h>

namespace savedgame {

// Gives the new file fd the owner, group, access list and mode of the file old at oldPath,
// calling only for what it does not show already, and then judges by what it shows, not by
// what each call answered: the save goes on unless the new file would give someone a right
// the old one did not (another group with rights for it, another access list, a wider mode).
// On file systems that show every file alike (FAT, NTFS, mapped folders) such calls fail or
// reach the real file, while nothing needs changing.
[[nodiscard]] std::optional<SaveResult> keepRights(int fd, const QByteArray& oldPath, const struct stat& old);

}  // namespace savedgame
