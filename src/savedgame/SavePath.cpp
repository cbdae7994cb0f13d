#include "SavePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace savedgame {

SlotTenFiles findSlotTenFiles(const QString& gamePath)
{
    const QDir folder(QFileInfo(gamePath).absolutePath());
    const QString exact = QString::fromLatin1(SlotTenFileName);
    SlotTenFiles found;
    // Name filters ignore letter case unless told otherwise; System lets dangling links in.
    found.names = folder.entryList({exact}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    found.names.sort(Qt::CaseSensitive);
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
    struct stat link {};
    struct stat target {};
    struct stat game {};
    return ::lstat(saveName.constData(), &link) == 0 && S_ISLNK(link.st_mode)
        && ::stat(saveName.constData(), &target) == 0
        && ::stat(QFile::encodeName(gamePath).constData(), &game) == 0
        && target.st_dev == game.st_dev && target.st_ino == game.st_ino;
}

}  // namespace savedgame
