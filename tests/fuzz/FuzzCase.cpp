/*
 * Runs one editor fuzz case. It splits the fuzzer's bytes into a saved game and a script, writes
 * the game into one shared temporary folder, and lets a scripted editor play the script, then save
 * and check the result. Last, it checks that nothing else was left in the folder.
 */
#include "FuzzCase.h"

#include "FuzzInput.h"
#include "Require.h"
#include "SavePath.h"
#include "ScriptedEditor.h"
#include "SyntheticGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzzing {

void runEditorCase(const std::uint8_t* data, std::size_t size)
{
    // One folder for the whole process; each case starts it afresh with only the game in it.
    static const QTemporaryDir folder;
    require(folder.isValid(), "no temporary folder for the games");
    const QDir dir(folder.path());
    const QString savePath = dir.filePath(QString::fromLatin1(savedgame::SlotTenFileName));
    QFile::remove(savePath);

    const FuzzInput input = splitInput(data, size);
    const QString gamePath = synthetic::writeFile(dir.path(), QStringLiteral("GAME1.GAM"), input.game);
    ScriptedEditor editor(input.game, gamePath);
    ScriptReader script(input.script);
    editor.play(script);
    editor.saveAndCheck(savePath);
    // The two entries are the game file and the slot-ten save, so any third entry is a stray file
    // written while saving.
    require(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size() == 2,
            "saving left other files beside the game");
}

}  // namespace fuzzing
