#pragma once

#include <QString>
#include <QTextDocument>

// The characters a label or tip shows for text in format: as they are, or what Qt makes of
// them where it reads them as rich text (as it does for a tip that looks like markup).
inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
