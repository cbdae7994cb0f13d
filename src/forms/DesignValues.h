#pragma once

#include "Controls.h"

#include <QString>

#include <optional>
#include <vector>

namespace editor {

// What a control shows when the window is created, before any handler has run.
struct DesignValue {
    Control control;
    // Labels and buttons have one, possibly empty; lists, the text box and the shapes have none.
    std::optional<QString> caption;
    bool enabled = true;
};

// One row per control.
[[nodiscard]] const std::vector<DesignValue>& designValues();
[[nodiscard]] const DesignValue& designValue(Control control);

}  // namespace editor
