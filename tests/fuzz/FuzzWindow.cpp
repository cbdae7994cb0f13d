/*
 * Implements the editor window for the fuzzer. The editor's handlers write into a WindowState, the
 * three list selections live in their own array, and the dialogs are answered from values the
 * fuzzer set beforehand. reset returns the window to its just-opened state between inputs, so one
 * object serves a whole run. listNumber maps List1 to List3 onto slots 0 to 2 for both the lists
 * and their selections.
 */
#include "FuzzWindow.h"

#include "Require.h"

#include <utility>

namespace fuzzing {

namespace {

using editor::Control;

std::size_t listNumber(Control list)
{
    switch (list) {
    case Control::List1:
        return 0;
    case Control::List2:
        return 1;
    case Control::List3:
        return 2;
    default:
        break;
    }
    // Any control that is not one of the three lists is a harness error and fails the check.
    failCheck(nullptr, "a list operation on a control that is not a list");
}

}  // namespace

void FuzzWindow::reset(const WindowState& opened, const QString& gamePath)
{
    state_ = opened;
    // -1 means nothing is selected, and itemText answers it with an empty string.
    selections_.fill(-1);
    text1_.clear();
    gamePath_ = gamePath;
    answer_.reset();
    lastPrompt_.clear();
    beeps_ = 0;
    prompts_ = 0;
    messages_ = 0;
    ended_ = false;
}

QStringList& FuzzWindow::list(Control list)
{
    const std::size_t n = listNumber(list);
    return n == 0 ? state_.list1 : n == 1 ? state_.list2 : state_.list3;
}

const QStringList& FuzzWindow::list(Control list) const
{
    const std::size_t n = listNumber(list);
    return n == 0 ? state_.list1 : n == 1 ? state_.list2 : state_.list3;
}

int& FuzzWindow::selection(Control list)
{
    return selections_[listNumber(list)];
}

void FuzzWindow::select(Control list, int position)
{
    selection(list) = position;
}

QString FuzzWindow::caption(Control control) const
{
    return state_.captions[index(control)];
}

void FuzzWindow::setCaption(Control control, const QString& caption)
{
    state_.captions[index(control)] = caption;
}

void FuzzWindow::setTextColour(Control control, editor::TextColour colour)
{
    state_.colours[index(control)] = colour;
}

void FuzzWindow::setEnabled(Control control, bool enable)
{
    // The editor may toggle only the Devices and Next buttons; any other control fails the check
    // instead of being ignored.
    require(control == Control::cmdDevice || control == Control::cmdNext1, "the editor enabled an unexpected control");
    (control == Control::cmdDevice ? state_.devicesEnabled : state_.nextEnabled) = enable;
}

void FuzzWindow::clearList(Control list)
{
    this->list(list).clear();
    // Clearing a list also drops its selection, so a stale index cannot name an item that is gone.
    selection(list) = -1;
}

void FuzzWindow::addListItem(Control list, const QString& item)
{
    this->list(list).append(item);
}

int FuzzWindow::selectedIndex(Control list) const
{
    return selections_[listNumber(list)];
}

QString FuzzWindow::selectedItemText(Control list) const
{
    return itemText(list, selectedIndex(list));
}

QString FuzzWindow::itemText(Control list, int position) const
{
    const QStringList& items = this->list(list);
    // Any position out of range, -1 included, gives an empty string instead of failing.
    return position >= 0 && position < items.size() ? items.at(position) : QString();
}

// There is a single text box, so the control argument is ignored.
QString FuzzWindow::text(Control) const
{
    return text1_;
}

void FuzzWindow::messageBox(const QString&, const QString&)
{
    ++messages_;
}

QString FuzzWindow::inputBox(const QString& prompt, const QString&)
{
    ++prompts_;
    lastPrompt_ = prompt;
    // With no answer set, the box returns an empty string, which the editor sees as Cancel. The
    // answer is reset after use, so each one serves a single prompt.
    const QString answer = answer_.value_or(QString());
    answer_.reset();
    return answer;
}

QString FuzzWindow::openDialog(const QString&, int)
{
    // The dialog answers the game path once; any later Open gets an empty path, as if Cancel were
    // pressed.
    return std::exchange(gamePath_, QString());
}

}  // namespace fuzzing
