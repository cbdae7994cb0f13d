#include "SavePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace savedgame {

namespace {

// Entries of a folder whose names equal name but for letter case, in name order. A plain
// scan: the name filters of QDir compile a pattern on every call, which costs more than the save.
QStringList namesLike(const QString& folder, const QString& name)
{
    QStringList names;
    DIR* const entries = ::opendir(QFile::encodeName(folder).constData());
    if (entries == nullptr)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName.compare(name, Qt::CaseInsensitive) == 0)
            names.append(entryName);
    }
    ::closedir(entries);
    names.sort(Qt::CaseSensitive);
    return names;
}

}  // namespace

SlotTenFiles findSlotTenFiles(const QString& gamePath)
{
    const QDir folder(QFileInfo(gamePath).absolutePath());
    const QString exact = QString::fromLatin1(SlotTenFileName);
    SlotTenFiles found;
    found.names = namesLike(folder.path(), exact);
    // Whatever stands under the exact name is the target, even a folder: the save then
    // fails rather than writing somewhere the game does not look.
    if (found.names.contains(exact)) {
        found.path = folder.filePath(exact);
        return found;
    }
    for (const QString& name : std::as_const(found.names)) {
        if (QFileInfo(folder, name).isFile()) {
            found.path = folder.filePath(name);
            return found;
        }
    }
    found.path = folder.filePath(exact);
    return found;
}

bool leadsToLoadedGame(const QString& savePath, const QString& gamePath)
{
    if (QFileInfo(gamePath).fileName().compare(QString::fromLatin1(SlotTenFileName), Qt::CaseInsensitive) == 0)
        return false;
    const QByteArray saveName = QFile::encodeName(savePath);
    struct stat link { };
    struct stat target { };
    struct stat game { };
    return ::lstat(saveName.constData(), &link) == 0 && S_ISLNK(link.st_mode)
        && ::stat(saveName.constData(), &target) == 0 && ::stat(QFile::encodeName(gamePath).constData(), &game) == 0
        && target.st_dev == game.st_dev && target.st_ino == game.st_ino;
}

}  // namespace savedgame
