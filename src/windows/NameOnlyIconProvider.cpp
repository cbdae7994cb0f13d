#include "NameOnlyIconProvider.h"

#include "Texts.h"

#include <QFileInfo>

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    return texts::openDialog::FileType.arg(info.suffix());
}
