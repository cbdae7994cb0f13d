#pragma once

#include "EditorWindow.h"

#include <QStringList>

#include <deque>
#include <map>
#include <optional>
#include <vector>

// A scripted stand-in for the editor window: it keeps what the handlers set, answers the
// modal dialogs from queues, and records what a person would have seen and heard.
class FakeEditorWindow : public editor::EditorWindow {
public:
    FakeEditorWindow();

    struct Message {
        QString text;
        QString title;
    };
    struct Prompt {
        QString prompt;
        QString title;
    };

    // What a user does.
    void select(editor::Control list, int position) { selections[list] = position; }
    void setText1(const QString& text) { text1 = text; }

    // What the window holds and what happened.
    std::map<editor::Control, QString> captions;
    std::map<editor::Control, editor::TextColour> colours;  // absent: the design colour
    std::map<editor::Control, bool> enabled;
    std::map<editor::Control, QStringList> lists;
    std::map<editor::Control, int> selections;
    QString text1;
    QSize screen{1024, 768};
    QSize outer{443, 469};
    std::optional<QPoint> position;
    bool shown = false;
    bool busy = false;
    int repaints = 0;
    int beeps = 0;
    int helpShown = 0;
    bool ended = false;
    std::vector<Message> messages;
    std::vector<Prompt> inputPrompts;
    std::deque<QString> inputAnswers;  // empty queue answers as Cancel does
    std::vector<std::pair<QString, int>> openRequests;
    std::deque<QString> openAnswers;  // empty queue answers as Cancel does
    QStringList log;  // the order of the calls, by operation name

    [[nodiscard]] QString caption(editor::Control control) const override;
    void setCaption(editor::Control control, const QString& caption) override;
    void setTextColour(editor::Control control, editor::TextColour colour) override;
    void setEnabled(editor::Control control, bool enable) override;
    void clearList(editor::Control list) override;
    void addListItem(editor::Control list, const QString& item) override;
    [[nodiscard]] int selectedIndex(editor::Control list) const override;
    [[nodiscard]] QString selectedItemText(editor::Control list) const override;
    [[nodiscard]] QString itemText(editor::Control list, int position) const override;
    [[nodiscard]] QString text(editor::Control textBox) const override;
    void showWindow() override;
    void repaintNow() override;
    [[nodiscard]] QSize screenSize() const override;
    [[nodiscard]] QSize outerSize() const override;
    void moveTo(QPoint topLeft) override;
    void setBusyPointer(bool isBusy) override;
    void messageBox(const QString& text, const QString& title) override;
    [[nodiscard]] QString inputBox(const QString& prompt, const QString& title) override;
    [[nodiscard]] QString openDialog(const QString& filter, int filterIndex) override;
    void beep() override;
    void endProgram() override;
    void showHelp() override;
};
