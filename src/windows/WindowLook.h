#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

// The classic look shared by the windows: places in twips, the substitute faces, plain labels.
namespace look {

// 15 twips are one pixel.
[[nodiscard]] QRect fromTwips(int left, int top, int width, int height);

// MS Sans Serif is missing here; Liberation Sans is the nearest face.
[[nodiscard]] QFont sansSerif(qreal pointSize, bool bold);
// The standard font, MS Sans Serif 8.25 pt regular.
[[nodiscard]] QFont standardFont();
// Comic Sans MS is missing here; Comic Neue is the nearest face.
[[nodiscard]] QFont comic(qreal pointSize);

struct LabelLook {
    const char* name;
    QString text;
    QRect place;
    QFont font;
    QColor textColour;
    std::optional<QColor> backColour;  // none: transparent, only the text is drawn
    bool bordered;
    Qt::Alignment alignment;  // horizontal; text always starts at the top and wraps at words
};

// A label that takes no focus and ignores the mouse, placed at its fixed rectangle.
QLabel* addLabel(QWidget* parent, const LabelLook& label);
// The same for a label of a kind made by the caller.
QLabel* placeLabel(QLabel* widget, const LabelLook& label);

}  // namespace look
