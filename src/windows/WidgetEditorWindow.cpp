/*
 * Carries out the editor logic's window operations on the Qt widgets of an Edit1Window. Each call
 * looks up the widget for a Control through window_.control() and casts it to the kind the
 * operation needs. Captions go through ElidedLabel, QLabel or QPushButton. Lists are QListWidgets
 * whose signals are blocked while the logic fills them. The dialogs are modal, and each hands
 * activation back to the editor window once it closes. endProgram and showHelp act beyond the
 * window, on the application and on the help window.
 */
#include "WidgetEditorWindow.h"

#include "ControlPalette.h"
#include "Edit1Window.h"
#include "ElidedLabel.h"
#include "GameOpenDialog.h"
#include "Help1.h"
#include "OpenDialogFilter.h"
#include "PlainText.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using editor::Control;

// The colour used for TextColour::PendingRed; any other value gets the platform's window-text
// colour.
constexpr QColor PendingRed(255, 0, 0);

// Wide enough that a window manager shows the whole title: its text in the desktop's general font
// (the program sets its own), bold as title bars draw it, beside the window icon and three frame
// buttons, each about as wide as the bar is tall.
int titleBarWidth(const QString& title)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The window icon and three frame buttons; each counts as two line heights wide.
    constexpr int FrameItems = 4;
    // For example, a title 200 pixels wide in a font 16 pixels high needs 200 + 4 * 2 * 16 = 328
    // pixels.
    return metrics.horizontalAdvance(title) + FrameItems * 2 * metrics.height();
}

}  // namespace

// Only the reference is stored; Edit1Window holds this object as its member, so the window
// outlives it.
WidgetEditorWindow::WidgetEditorWindow(Edit1Window& window)
    : window_(window)
{
}

template <typename Widget> Widget* WidgetEditorWindow::widget(Control control) const
{
    // A control of another kind stops a debug build at the assertion; with assertions off, the
    // null pointer goes back to the caller.
    auto* typed = qobject_cast<Widget*>(window_.control(control));
    Q_ASSERT(typed);
    return typed;
}

QString WidgetEditorWindow::caption(Control control) const
{
    const QWidget* shown = window_.control(control);
    // ElidedLabel is tested first because it is also a QLabel, and its text() holds the shortened
    // form; the full caption is what gets read back.
    if (const auto* line = qobject_cast<const ElidedLabel*>(shown))
        return line->caption();
    if (const auto* label = qobject_cast<const QLabel*>(shown))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(shown))
        return button->text();
    // Lists, shapes and the text box have no caption and give an empty string.
    return {};
}

void WidgetEditorWindow::setCaption(Control control, const QString& caption)
{
    QWidget* shown = window_.control(control);
    // Same order as in caption(); a control of any other kind is left unchanged.
    if (auto* line = qobject_cast<ElidedLabel*>(shown))
        line->setCaption(caption);
    else if (auto* label = qobject_cast<QLabel*>(shown))
        label->setText(caption);
    else if (auto* button = qobject_cast<QPushButton*>(shown))
        button->setText(caption);
}

void WidgetEditorWindow::setTextColour(Control control, editor::TextColour colour)
{
    QWidget* shown = window_.control(control);
    // foregroundRole is the role the widget draws its text with, so the same call colours labels,
    // lists and the text box.
    controlpalette::setColour(shown, shown->foregroundRole(),
                              colour == editor::TextColour::PendingRed ? PendingRed : controlpalette::windowText());
}

void WidgetEditorWindow::setEnabled(Control control, bool enabled)
{
    window_.control(control)->setEnabled(enabled);
}

void WidgetEditorWindow::clearList(Control list)
{
    QListWidget* items = widget<QListWidget>(list);
    // The blocker mutes the list's signals until the end of the scope, so filling the list does
    // not trigger selection handlers in the middle of the fill.
    const QSignalBlocker quiet(items);
    items->clear();
}

void WidgetEditorWindow::addListItem(Control list, const QString& item)
{
    QListWidget* items = widget<QListWidget>(list);
    const QSignalBlocker quiet(items);
    items->addItem(item);
}

int WidgetEditorWindow::selectedIndex(Control list) const
{
    const QListWidget* items = widget<QListWidget>(list);
    const QList<QListWidgetItem*> selected = items->selectedItems();
    // Returns -1 when nothing is selected, and otherwise the row of the first selected item.
    return selected.isEmpty() ? -1 : items->row(selected.first());
}

QString WidgetEditorWindow::selectedItemText(Control list) const
{
    const QList<QListWidgetItem*> selected = widget<QListWidget>(list)->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString WidgetEditorWindow::itemText(Control list, int position) const
{
    const QListWidgetItem* item = widget<QListWidget>(list)->item(position);
    // item() gives null for a position outside 0 to count - 1, which yields an empty string.
    return item ? item->text() : QString();
}

QString WidgetEditorWindow::text(Control textBox) const
{
    const auto* box = qobject_cast<const QLineEdit*>(window_.control(textBox));
    // Gives an empty string when the control is not a QLineEdit.
    return box ? box->text() : QString();
}

void WidgetEditorWindow::showWindow()
{
    window_.show();
}

void WidgetEditorWindow::repaintNow()
{
    // Lets the window reach the screen before the caller blocks in a dialog.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window_.repaint();
}

QSize WidgetEditorWindow::screenSize() const
{
    // Uses the whole geometry of the primary screen, not the screen the window is on.
    return QGuiApplication::primaryScreen()->geometry().size();
}

QSize WidgetEditorWindow::outerSize() const
{
    return windowframe::outerSize(window_);
}

void WidgetEditorWindow::moveTo(QPoint topLeft)
{
    window_.move(topLeft);
}

void WidgetEditorWindow::setBusyPointer(bool busy)
{
    if (busy)
        window_.setCursor(Qt::WaitCursor);
    else
        window_.unsetCursor();
}

void WidgetEditorWindow::messageBox(const QString& text, const QString& title)
{
    plaintext::messageBox(&window_, QMessageBox::NoIcon, title, text);
    // Hands activation back to the editor after the modal box closes.
    window_.activateWindow();
}

QString WidgetEditorWindow::inputBox(const QString& prompt, const QString& title)
{
    QInputDialog box(&window_);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    // Sized before it shows; its layout would undo a minimum width.
    const QSize natural = box.sizeHint();
    // The width is the larger of the dialog's natural width and the title's need: a 300-pixel hint
    // and a 328-pixel title give 328.
    box.resize(std::max(natural.width(), titleBarWidth(title)), natural.height());
    // Cancel gives an empty string, the same as OK with nothing typed.
    const QString typed = box.exec() == QDialog::Accepted ? box.textValue() : QString();
    window_.activateWindow();
    return typed;
}

QString WidgetEditorWindow::openDialog(const QString& filter, int filterIndex)
{
    const QStringList filters = qtNameFilters(filter);
    GameOpenDialog dialog(&window_);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 1 selects the first entry; an index outside the list passes an
    // empty name.
    dialog.selectNameFilter(filters.value(filterIndex - 1));
    // The dialog allows one existing file only, so the first selected path is the choice; a
    // cancelled dialog gives an empty string.
    const QString chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    window_.activateWindow();
    return chosen;
}

void WidgetEditorWindow::beep()
{
    QApplication::beep();
}

// Ends the event loop and closes every window, also when called inside a handler that has
// not yet returned to the loop (the opening step runs inside the splash's timer tick).
void WidgetEditorWindow::endProgram()
{
    // exit(0) makes the event loop return 0 once control gets back to it; closeAllWindows then
    // closes the windows straight away, inside this call.
    QCoreApplication::exit(0);
    QApplication::closeAllWindows();
}

void WidgetEditorWindow::showHelp()
{
    // The returned pointer is not needed here; a help window that is already open is reused and
    // brought to the front.
    Help1::showBeside(&window_);
}
