#pragma once

#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "FuzzInput.h"
#include "ShipDesignRecord.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fuzzing {

// Plays a script of user actions on the editor through the scripted window. After every
// action it checks that the image changed only where that action may write, and it keeps
// its own account of which design the window shows, so a save can be checked byte by byte.
class ScriptedEditor {
public:
    // Loads the game through the Open dialog; the file at gamePath holds game.
    ScriptedEditor(std::string game, QString gamePath);

    void play(ScriptReader& script);
    // Saves, then compares the file at savePath with the loaded game.
    void saveAndCheck(const QString& savePath);

private:
    struct ShownDesign {
        QString name;
        std::size_t shipPos;
    };
    // What one action may write: record offsets of the shown design, and the credit bytes.
    struct Writable {
        std::vector<shipdesign::RecordOffset> recordOffsets;
        bool credits = false;
    };
    // The pieces an action may change, as the last check left them.
    struct Checked {
        std::string credits;
        std::string ships;
    };

    void findName(ScriptReader& script);
    void nextDesign();
    void selectComponent(ScriptReader& script);
    void selectWeapon(ScriptReader& script);
    void openDevices();
    void chooseListItem(ScriptReader& script);
    void setText1(ScriptReader& script);
    void enterCount(ScriptReader& script);
    void chooseCredits(ScriptReader& script);

    [[nodiscard]] std::optional<QString> typedName(ScriptReader& script) const;
    void click(editor::Control control);
    void answerNextInput(const std::optional<QString>& answer);
    // What a search for name from the 0-based offset from must show. name is a copy, as it
    // may be the shown design's own, which the search replaces.
    void expectSearch(QString name, std::size_t from);
    [[nodiscard]] bool designEditable() const;
    [[nodiscard]] Writable choiceWrites() const;
    [[nodiscard]] shipdesign::Byte shownByte(shipdesign::RecordOffset offset) const;
    // Checks what the last action wrote against what it may write; true if it wrote ship data.
    bool checkWrites(const Writable& writable);

    const std::string game_;
    const QString gamePath_;
    FakeEditorWindow window_;
    editor::Edit1 edit_;
    std::optional<ShownDesign> shown_;
    Checked checked_;
    int offeredMode_ = 0;         // what the selection list offers, as the editor's EditMode
    std::vector<bool> writable_;  // per file byte: some action was allowed to write it
};

}  // namespace fuzzing
