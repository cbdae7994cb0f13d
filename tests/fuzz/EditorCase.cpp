#include "EditorCase.h"

#include "EditorModel.h"
#include "FuzzInput.h"
#include "FuzzWindow.h"
#include "GameFile.h"
#include "ScriptedEditor.h"

namespace fuzzing {

void runEditorCase(const std::uint8_t* data, std::size_t size)
{
    // Kept across inputs, so no run allocates or faults in a fresh copy of the game.
    static GameFile file;
    static FuzzInput input;
    static EditorModel model;
    static FuzzWindow window;

    splitInput(data, size, input);
    file.hold(input.game);
    ScriptedEditor editor(model, window, input.game, file.path());
    ScriptReader script(input.script);
    editor.play(script);
    editor.checkSavedBytes();
}

}  // namespace fuzzing
