#include "ElidedLabel.h"

#include "PlainText.h"

void ElidedLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    setText(fontMetrics().elidedText(caption, Qt::ElideMiddle, textRoom()));
    setToolTip(plaintext::toolTip(caption));
}

// QLabel indents the text of a framed label by half an "x" when no indent is set.
int ElidedLabel::textRoom() const
{
    const int framedIndent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    return contentsRect().width() - 2 * margin() - (indent() >= 0 ? indent() : framedIndent);
}
