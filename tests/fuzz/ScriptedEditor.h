#pragma once

#include "Edit1.h"
#include "EditorModel.h"
#include "FuzzInput.h"
#include "FuzzWindow.h"

#include <QString>

#include <optional>
#include <string_view>

namespace fuzzing {

// Plays a script of user actions on the editor through the fuzzer's window and, beside it,
// on the model. After every action the window, the editor's fields and the shown design's
// bytes must be what the model worked out; at the end every byte a save would write.
class ScriptedEditor {
public:
    // Loads the game at gamePath, whose bytes are fileBytes, through the Open dialog.
    ScriptedEditor(EditorModel& model, FuzzWindow& window, std::string_view fileBytes, const QString& gamePath);

    void play(ScriptReader& script);
    // Compares what a save would write with the model's image, part by part, in memory.
    void checkSavedBytes() const;

private:
    void findName(ScriptReader& script);
    void selectComponent(ScriptReader& script);
    void selectWeapon(ScriptReader& script);
    void chooseListItem(ScriptReader& script);
    void setText1(ScriptReader& script);
    void enterCount(ScriptReader& script);
    void chooseCredits(ScriptReader& script);

    [[nodiscard]] std::optional<QString> typedName(ScriptReader& script) const;
    void click(editor::Control control);
    // Everything a person could see or the editor keeps, against the model.
    void compare(const char* action) const;
    void compareWindow(const char* action) const;
    void compareBytes(const char* action) const;

    EditorModel& model_;
    FuzzWindow& window_;
    editor::Edit1 edit_;
};

}  // namespace fuzzing
