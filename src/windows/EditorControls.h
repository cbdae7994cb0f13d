#pragma once

#include "Controls.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The editor window's controls as designed: one row per control, in the order of editor::Control.
namespace editorcontrols {

enum class Kind { Label, Button, ListBox, TextBox, Shape };
enum class Border { None, Single };
enum class Align { Left, Centre };
enum class Face { Standard, Bold };
enum class State { Enabled, Disabled };
enum class Overflow { Wrap, ElideMiddle };

struct ControlData {
    editor::Control control;
    const char* name;
    Kind kind;
    QString caption;
    QRect twips;
    // Labels, lists and the text box; empty means the platform's window-text colour.
    // Buttons always keep the platform's colours.
    std::optional<QColor> textColour;
    // A label is opaque on it (transparent when empty); a list or the text box has it as ground;
    // a shape is filled with it.
    std::optional<QColor> backColour;
    Border border;
    Align align;
    int tabIndex;  // -1 for the shapes, which have none
    Face face = Face::Standard;
    State state = State::Enabled;
    // Below 100 narrows a caption that the substitute face makes wider than its box, so that it fits.
    int letterSpacingPercent = 100;
    // A caption too long for the box: wrapped at words, or (a path on one line) shortened in the middle.
    Overflow overflow = Overflow::Wrap;
};

[[nodiscard]] const std::vector<ControlData>& editorControls();

}  // namespace editorcontrols
