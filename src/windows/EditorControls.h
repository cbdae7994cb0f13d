#pragma once

#include "Controls.h"

#include <QColor>
#include <QRect>

#include <optional>
#include <vector>

// The editor window's controls as placed and drawn: one row per control, in the order of editor::Control.
// Their captions and first enabled states are editor::designValues().
namespace editorcontrols {

enum class Kind { Label, Button, ListBox, TextBox, Shape };
enum class Border { None, Single };
enum class Align { Left, Centre };
enum class Face { Standard, Bold };
enum class Overflow { Wrap, ElideMiddle };

struct ControlData {
    editor::Control control;
    Kind kind;
    QRect twips;
    // Labels, lists and the text box; empty means the platform's window-text colour.
    // Buttons always keep the platform's colours.
    std::optional<QColor> textColour;
    // A label is opaque on it (transparent when empty); a list or the text box has it as ground;
    // a shape is filled with it.
    std::optional<QColor> backColour;
    Border border = Border::None;
    Align align = Align::Left;
    int tabIndex = -1;  // the shapes have none
    Face face = Face::Standard;
    // Below 100 narrows a caption that the substitute face makes wider than its box, so that it fits.
    int letterSpacingPercent = 100;
    // A caption too long for the box: wrapped at words, or (a path on one line) shortened in the middle.
    Overflow overflow = Overflow::Wrap;
};

[[nodiscard]] const std::vector<ControlData>& editorControls();

}  // namespace editorcontrols
