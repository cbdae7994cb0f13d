#pragma once

#include "NameOnlyIconProvider.h"

#include <QFileDialog>

// Qt's own Open dialog, not the desktop's: its name filters match any letter case, so SAVE1.GAM
// and save1.gam both show, where the GTK dialog would hide the lower-case names. It chooses one
// existing file and changes none: Qt's boxes for deleting or renaming would show the file's
// name as rich text.
class GameOpenDialog : public QFileDialog {
public:
    explicit GameOpenDialog(QWidget* parent);

protected:
    void accept() override;

private:
    NameOnlyIconProvider icons_;
};
