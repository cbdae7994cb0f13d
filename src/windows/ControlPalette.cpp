/*
 * Reads the application's window-text colour and changes a single palette role on one widget.
 */
#include "ControlPalette.h"

#include <QApplication>
#include <QWidget>

namespace controlpalette {

QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Starts from the widget's current palette, so roles set earlier are kept.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace controlpalette
