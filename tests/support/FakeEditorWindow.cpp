/*
 * Implements the editor window interface in memory for tests. The constructor seeds captions and
 * enabled flags from the design values and gives the three lists empty contents with no selection.
 * Setters store into the public maps, and getters read them back. Dialog calls record their
 * arguments and pop scripted answers from queues. Many calls, but not all, append an operation
 * name to log so a test can check their order.
 */
#include "FakeEditorWindow.h"

#include "DesignValues.h"

using editor::Control;

FakeEditorWindow::FakeEditorWindow()
{
    // Enabled flags come from every design value, but captions only from those that have one,
    // which is the set setCaption can later change.
    for (const editor::DesignValue& design : editor::designValues()) {
        if (design.caption)
            captions[design.control] = *design.caption;
        enabled[design.control] = design.enabled;
    }
    // All three lists must have entries here, because selectedIndex and itemText use at(), which
    // throws std::out_of_range for a missing control; -1 means nothing is selected.
    for (const Control list : {Control::List1, Control::List2, Control::List3}) {
        lists[list] = {};
        selections[list] = -1;
    }
}

QString FakeEditorWindow::caption(Control control) const
{
    const auto found = captions.find(control);
    // A control without a caption reads as an empty string instead of adding a map entry.
    return found == captions.end() ? QString() : found->second;
}

void FakeEditorWindow::setCaption(Control control, const QString& caption)
{
    // The call is logged even when the control has no caption and nothing changes.
    log << QStringLiteral("setCaption");
    // Only the controls that have a caption keep one.
    if (const auto found = captions.find(control); found != captions.end())
        found->second = caption;
}

void FakeEditorWindow::setTextColour(Control control, editor::TextColour colour)
{
    colours[control] = colour;
}

void FakeEditorWindow::setEnabled(Control control, bool enable)
{
    enabled[control] = enable;
}

void FakeEditorWindow::clearList(Control list)
{
    lists[list].clear();
    // Resetting the selection keeps selectedItemText from returning text for a position that no
    // longer exists.
    selections[list] = -1;
}

void FakeEditorWindow::addListItem(Control list, const QString& item)
{
    // operator[] creates the list if the control had none, so this never throws.
    lists[list].append(item);
}

int FakeEditorWindow::selectedIndex(Control list) const
{
    return selections.at(list);
}

QString FakeEditorWindow::selectedItemText(Control list) const
{
    return itemText(list, selectedIndex(list));
}

QString FakeEditorWindow::itemText(Control list, int position) const
{
    const QStringList& items = lists.at(list);
    // Out-of-range positions give an empty string: with two items, positions -1 and 2 both give
    // QString().
    return position >= 0 && position < items.size() ? items.at(position) : QString();
}

QString FakeEditorWindow::text(Control textBox) const
{
    // Only Text1 holds typed text; every other control reads as empty.
    return textBox == Control::Text1 ? text1 : QString();
}

void FakeEditorWindow::showWindow()
{
    log << QStringLiteral("show");
    shown = true;
}

void FakeEditorWindow::repaintNow()
{
    log << QStringLiteral("repaint");
    ++repaints;
}

QSize FakeEditorWindow::screenSize() const
{
    return screen;
}

QSize FakeEditorWindow::outerSize() const
{
    return outer;
}

void FakeEditorWindow::moveTo(QPoint topLeft)
{
    log << QStringLiteral("move");
    // position stays an empty optional until the first move.
    position = topLeft;
}

void FakeEditorWindow::setBusyPointer(bool isBusy)
{
    log << (isBusy ? QStringLiteral("hourglass") : QStringLiteral("arrow"));
    busy = isBusy;
}

void FakeEditorWindow::messageBox(const QString& text, const QString& title)
{
    log << QStringLiteral("messageBox");
    messages.push_back({text, title});
}

QString FakeEditorWindow::inputBox(const QString& prompt, const QString& title)
{
    log << QStringLiteral("inputBox");
    inputPrompts.push_back({prompt, title});
    // The prompt is already recorded, so a test can check it even when it returns the empty Cancel
    // answer.
    if (inputAnswers.empty())
        return QString();
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

QString FakeEditorWindow::openDialog(const QString& filter, int filterIndex)
{
    log << QStringLiteral("openDialog");
    // The request is recorded before the queue is checked, so unanswered requests still show up.
    openRequests.emplace_back(filter, filterIndex);
    if (openAnswers.empty())
        return QString();
    const QString answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

void FakeEditorWindow::beep()
{
    // Beeps and help requests are only counted and leave no log entry.
    ++beeps;
}

void FakeEditorWindow::endProgram()
{
    log << QStringLiteral("end");
    ended = true;
}

void FakeEditorWindow::showHelp()
{
    ++helpShown;
}
