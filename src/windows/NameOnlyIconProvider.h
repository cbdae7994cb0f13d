#pragma once

#include <QFileIconProvider>

// Icons and type names for the Open dialog from a file's name and kind alone. Qt's own guess
// reads a file whose name does not tell its type, and a file that has just become a named
// pipe would block that read, and with it the dialog, for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    [[nodiscard]] QIcon icon(const QFileInfo& info) const override;
    [[nodiscard]] QString type(const QFileInfo& info) const override;
    using QFileIconProvider::icon;
};
