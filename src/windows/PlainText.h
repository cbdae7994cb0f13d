#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Text from outside (paths, file names, system messages) shown exactly as it is. Qt reads text
// that looks like markup as rich text, and rich text may make it load pictures from any path.
namespace plaintext {

// A tip for setToolTip(): a tip cannot be told its format, so it is rich text by its first tag
// and every character of text is escaped; blanks and line breaks stay as they are.
[[nodiscard]] QString toolTip(const QString& text);

// Shows a modal message box and returns once it is closed.
void messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace plaintext
