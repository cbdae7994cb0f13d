/*
 * Builds the shared look's pieces: rectangles converted from twips by integer division, fonts made
 * from a family, size and weight, and labels set up from a LabelLook. addLabel only creates the
 * label and passes it to placeLabel, so both paths share one setup.
 */
#include "WindowLook.h"

#include <QLabel>
#include <QPalette>

namespace look {

namespace {
constexpr int TwipsPerPixel = 15;

QFont face(const char* family, qreal pointSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
}  // namespace

QRect fromTwips(int left, int top, int width, int height)
{
    // Integer division truncates toward zero, so 1000 twips become 66 pixels, not 67.
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

QFont sansSerif(qreal pointSize, bool bold)
{
    return face("Liberation Sans", pointSize, bold);
}

QFont standardFont()
{
    return sansSerif(8.25, false);
}

QFont comic(qreal pointSize)
{
    return face("Comic Neue", pointSize, false);
}

QLabel* addLabel(QWidget* parent, const LabelLook& label)
{
    return placeLabel(new QLabel(parent), label);
}

QLabel* placeLabel(QLabel* widget, const LabelLook& label)
{
    widget->setText(label.text);
    widget->setObjectName(QLatin1StringView(label.name));
    widget->setTextFormat(Qt::PlainText);
    widget->setWordWrap(true);
    // The caller's alignment is kept and top alignment is always added to it.
    widget->setAlignment(label.alignment | Qt::AlignTop);
    widget->setGeometry(label.place);
    widget->setFont(label.font);
    widget->setFocusPolicy(Qt::NoFocus);
    // With no focus and no mouse events, clicks pass through to whatever lies beneath the label.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);

    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, label.textColour);
    // Without a back colour autoFillBackground is left untouched, so a new label paints no
    // background.
    if (label.backColour) {
        palette.setColor(QPalette::Window, *label.backColour);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);

    if (label.bordered) {
        widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget->setLineWidth(1);
    }
    return widget;
}

}  // namespace look
