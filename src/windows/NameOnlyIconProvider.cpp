#include "NameOnlyIconProvider.h"

#include "Texts.h"

#include <QFileInfo>

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
}

// Never Qt's own answer, not even for what looks like no file: the path may have become a
// file again by the time Qt looks, and Qt would then read it.
QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return texts::openDialog::FolderType;
    return texts::openDialog::FileType.arg(info.suffix());
}
