/*
 * Shows outside text exactly as it is: toolTip escapes it inside a paragraph that keeps its
 * spacing, and messageBox makes the box plain text.
 */
#include "PlainText.h"

namespace plaintext {

QString toolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    // The format is made plain before the text is set.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

}  // namespace plaintext
