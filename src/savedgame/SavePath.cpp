#include "SavePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace savedgame {

namespace {

QDir folderOf(const QString& gamePath)
{
    return QDir(QFileInfo(gamePath).absolutePath());
}

}  // namespace

QString makeSavePath(const QString& gamePath)
{
    const QDir folder = folderOf(gamePath);
    const QFileInfo exact(folder, QString::fromLatin1(SlotTenFileName));
    // Whatever stands under the exact name is the target, even a folder: the save then
    // fails rather than writing somewhere the game does not look.
    if (exact.exists() || exact.isSymLink())
        return exact.filePath();

    // Name filters ignore letter case unless told otherwise.
    QStringList caseVariants = folder.entryList({QString::fromLatin1(SlotTenFileName)}, QDir::Files);
    if (caseVariants.isEmpty())
        return exact.filePath();
    caseVariants.sort(Qt::CaseSensitive);
    return folder.filePath(caseVariants.constFirst());
}

QStringList slotTenNamesBeside(const QString& gamePath)
{
    QStringList names = folderOf(gamePath).entryList({QString::fromLatin1(SlotTenFileName)},
                                                     QDir::AllEntries | QDir::System | QDir::Hidden
                                                         | QDir::NoDotAndDotDot);
    names.sort(Qt::CaseSensitive);
    return names;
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
