#include "SavePath.h"

#include <QDir>
#include <QFileInfo>

namespace savedgame {

QString makeSavePath(const QString& gamePath)
{
    const QDir folder(QFileInfo(gamePath).absolutePath());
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

}  // namespace savedgame
