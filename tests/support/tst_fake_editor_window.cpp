/*
 * Runs the shared EditorWindowContract suite against FakeEditorWindow. ScriptedWindow forwards the
 * contract's user actions to the fake and reads its state from the fake's public fields. create()
 * gives each test a fresh instance.
 */
#include "EditorWindowContract.h"
#include "FakeEditorWindow.h"

#include <QTest>

using editor::Control;

namespace {

class ScriptedWindow : public WindowUnderContract {
public:
    editor::EditorWindow& window() override { return fake_; }

    void select(Control list, int position) override { fake_.select(list, position); }
    void typeIntoText1(const QString& text) override { fake_.setText1(text); }
    void answerNextInputBox(const std::optional<QString>& typed) override
    {
        // nullopt queues nothing, so the empty queue answers the next input box as Cancel.
        if (typed)
            fake_.inputAnswers.push_back(*typed);
    }

    // Absent reads as disabled, as the handler tests read it.
    bool isEnabled(Control control) const override
    {
        const auto found = fake_.enabled.find(control);
        return found != fake_.enabled.end() && found->second;
    }
    std::optional<editor::TextColour> textColour(Control control) const override
    {
        const auto found = fake_.colours.find(control);
        // A colour that was never set reads as nullopt, meaning the design colour.
        return found == fake_.colours.end() ? std::nullopt : std::optional(found->second);
    }
    bool isShown() const override { return fake_.shown; }
    // A window that was never moved reports QPoint(), that is (0, 0).
    QPoint position() const override { return fake_.position.value_or(QPoint()); }
    bool isBusy() const override { return fake_.busy; }

private:
    FakeEditorWindow fake_;
};

}  // namespace

class FakeEditorWindowTest : public EditorWindowContract {
    Q_OBJECT
protected:
    // A new fake per call keeps state from carrying between tests.
    std::unique_ptr<WindowUnderContract> create() override { return std::make_unique<ScriptedWindow>(); }
};

QTEST_GUILESS_MAIN(FakeEditorWindowTest)
#include "tst_fake_editor_window.moc"
