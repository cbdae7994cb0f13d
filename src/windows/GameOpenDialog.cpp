#include "GameOpenDialog.h"

#include "PlainText.h"
#include "Texts.h"

#include <QFileInfo>

GameOpenDialog::GameOpenDialog(QWidget* parent)
    : QFileDialog(parent)
{
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    setIconProvider(&icons_);
    setFileMode(QFileDialog::ExistingFile);
}

// Qt's own warning for a name that names nothing would show the typed name as rich text.
void GameOpenDialog::accept()
{
    for (const QString& path : selectedFiles()) {
        const QFileInfo chosen(path);
        if (!chosen.exists()) {
            plaintext::messageBox(this, QMessageBox::Warning, windowTitle(),
                                  texts::openDialog::FileNotFound.arg(chosen.fileName()));
            return;
        }
    }
    QFileDialog::accept();
}
