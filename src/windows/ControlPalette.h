#pragma once

#include <QPalette>

class QColor;
class QWidget;

// Colours that the editor window builds its controls with and that the handlers write later.
namespace controlpalette {

// The platform's window-text colour: some controls are drawn in it, and the handlers restore it.
[[nodiscard]] QColor windowText();

// Sets one role of the widget's own palette and keeps the others.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace controlpalette
