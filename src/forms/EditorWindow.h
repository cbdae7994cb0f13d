#pragma once

#include "Controls.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace editor {

// The only two colours the handlers write: red marks the label whose choice is pending.
enum class TextColour { PendingRed, WindowText };

// Everything the editor's logic may do to its window, so the handlers run without a display.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;

    // Labels and buttons have captions; any other control reads as empty and keeps none it is given.
    [[nodiscard]] virtual QString caption(Control control) const = 0;
    virtual void setCaption(Control control, const QString& caption) = 0;
    virtual void setTextColour(Control control, TextColour colour) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;

    virtual void clearList(Control list) = 0;
    virtual void addListItem(Control list, const QString& item) = 0;
    // -1 when no item is selected.
    [[nodiscard]] virtual int selectedIndex(Control list) const = 0;
    [[nodiscard]] virtual QString selectedItemText(Control list) const = 0;
    // Empty at and past the number of items.
    [[nodiscard]] virtual QString itemText(Control list, int position) const = 0;
    // Empty for any control but the text box.
    [[nodiscard]] virtual QString text(Control textBox) const = 0;

    virtual void showWindow() = 0;
    virtual void repaintNow() = 0;
    [[nodiscard]] virtual QSize screenSize() const = 0;
    // Frame and title bar included.
    [[nodiscard]] virtual QSize outerSize() const = 0;
    virtual void moveTo(QPoint topLeft) = 0;
    virtual void setBusyPointer(bool busy) = 0;

    // Modal: each returns when the user has answered.
    virtual void messageBox(const QString& text, const QString& title) = 0;
    // Empty when cancelled.
    [[nodiscard]] virtual QString inputBox(const QString& prompt, const QString& title) = 0;
    // filter is "description|pattern"; the chosen path, empty when cancelled.
    [[nodiscard]] virtual QString openDialog(const QString& filter, int filterIndex) = 0;
    virtual void beep() = 0;
    virtual void endProgram() = 0;
    virtual void showHelp() = 0;
};

}  // namespace editor
