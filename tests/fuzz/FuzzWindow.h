#pragma once

#include "EditorWindow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fuzzing {

inline constexpr std::size_t ControlCount = static_cast<std::size_t>(editor::Control::cmdExit2) + 1;
[[nodiscard]] constexpr std::size_t index(editor::Control control)
{
    return static_cast<std::size_t>(control);
}

// What a window shows that the editor's handlers write, by control.
struct WindowState {
    std::array<QString, ControlCount> captions;
    std::array<std::optional<editor::TextColour>, ControlCount> colours;  // empty: the design colour
    bool devicesEnabled = false;
    bool nextEnabled = false;
    QStringList list1;
    QStringList list2;
    QStringList list3;
};

// The editor window for the fuzzer: the same duties as the tests' scripted window, kept in
// arrays and reused from one input to the next, as a run may click a thousand times.
class FuzzWindow : public editor::EditorWindow {
public:
    // A freshly opened window showing opened; the Open dialog will answer gamePath.
    void reset(const WindowState& opened, const QString& gamePath);

    void select(editor::Control list, int position);
    void setText1(const QString& text) { text1_ = text; }
    // The answer of the next input box; nothing answers as Cancel does.
    void answerNextInput(const std::optional<QString>& answer) { answer_ = answer; }

    [[nodiscard]] const WindowState& state() const { return state_; }
    [[nodiscard]] int beeps() const { return beeps_; }
    [[nodiscard]] int prompts() const { return prompts_; }
    [[nodiscard]] const QString& lastPrompt() const { return lastPrompt_; }
    [[nodiscard]] int messages() const { return messages_; }
    [[nodiscard]] bool ended() const { return ended_; }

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
    void showWindow() override { }
    void repaintNow() override { }
    [[nodiscard]] QSize screenSize() const override { return {1024, 768}; }
    [[nodiscard]] QSize outerSize() const override { return {443, 469}; }
    void moveTo(QPoint) override { }
    void setBusyPointer(bool) override { }
    void messageBox(const QString& text, const QString& title) override;
    [[nodiscard]] QString inputBox(const QString& prompt, const QString& title) override;
    [[nodiscard]] QString openDialog(const QString& filter, int filterIndex) override;
    void beep() override { ++beeps_; }
    void endProgram() override { ended_ = true; }
    void showHelp() override { }

private:
    [[nodiscard]] QStringList& list(editor::Control list);
    [[nodiscard]] const QStringList& list(editor::Control list) const;
    [[nodiscard]] int& selection(editor::Control list);

    WindowState state_;
    std::array<int, 3> selections_{};
    QString text1_;
    QString gamePath_;
    std::optional<QString> answer_;
    QString lastPrompt_;
    int beeps_ = 0;
    int prompts_ = 0;
    int messages_ = 0;
    bool ended_ = false;
};

}  // namespace fuzzing
