#pragma once

#include "EditorWindow.h"

#include <QObject>

#include <memory>
#include <optional>

// One EditorWindow as the contract drives it: what a person does to it, and what a person sees
// of it that the interface itself does not read back.
class WindowUnderContract {
public:
    virtual ~WindowUnderContract() = default;

    [[nodiscard]] virtual editor::EditorWindow& window() = 0;

    // The selection a click makes, without the handler that the click would also run.
    virtual void select(editor::Control list, int position) = 0;
    virtual void typeIntoText1(const QString& text) = 0;
    // The next input box is answered with typed, or cancelled when there is nothing to type.
    virtual void answerNextInputBox(const std::optional<QString>& typed) = 0;

    [[nodiscard]] virtual bool isEnabled(editor::Control control) const = 0;
    // Empty while the control keeps its design colour.
    [[nodiscard]] virtual std::optional<editor::TextColour> textColour(editor::Control control) const = 0;
    [[nodiscard]] virtual bool isShown() const = 0;
    [[nodiscard]] virtual QPoint position() const = 0;
    [[nodiscard]] virtual bool isBusy() const = 0;
};

// What every EditorWindow does, written once and run against each of them: the handlers are
// tested on the scripted window, so it must behave as the real one does.
class EditorWindowContract : public QObject {
    Q_OBJECT
protected:
    [[nodiscard]] virtual std::unique_ptr<WindowUnderContract> create() = 0;

private slots:
    void init();
    void cleanup();

    void opensWithItsDesignValue_data();
    void opensWithItsDesignValue();
    void captionReadsBackAsSet_data();
    void captionReadsBackAsSet();
    void controlWithoutCaptionKeepsNone_data();
    void controlWithoutCaptionKeepsNone();
    void buttonsAndColoursFollowTheHandlers();
    void listKeepsItsItemsAndOneSelection_data();
    void listKeepsItsItemsAndOneSelection();
    void onlyTheTextBoxHasText_data();
    void onlyTheTextBoxHasText();
    void inputBoxReturnsWhatWasTyped_data();
    void inputBoxReturnsWhatWasTyped();
    void windowShowsMovesAndTakesTheBusyPointer();

private:
    std::unique_ptr<WindowUnderContract> under_;
};
