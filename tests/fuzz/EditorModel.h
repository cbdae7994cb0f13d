#pragma once

#include "FuzzWindow.h"
#include "GameImage.h"
#include "HarnessTables.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace fuzzing {

// What the editor must hold and show after each user action, worked out from the harness's
// own tables: the image with every meant byte set to its value, and the window as a person
// would see it, in the same shape as the fuzzer's window so the two compare directly.
class EditorModel {
public:
    // The window as it opens, before a game is chosen.
    [[nodiscard]] static const WindowState& openedWindow();
    // The state right after fileBytes loaded from gamePath; the image's storage is reused.
    void load(std::string_view fileBytes, const QString& gamePath);

    void findName(const std::optional<QString>& answer);
    void nextDesign();
    void selectComponent(const table::Component& component);
    void selectWeapon(int slot);
    void openDevices();
    // A click on List2 at position, -1 when it holds no item.
    void choose(int position);
    void setText1(const QString& text);
    void enterCount(int slot, const std::optional<QString>& answer);
    void chooseCredits(int row);

    savedgame::GameImage image;
    WindowState window;
    QString text1;
    QString savedMsg;
    QString lastPrompt;
    int prompts = 0;
    int beeps = 0;
    int editMode = 0;
    int wpnQtyPos = 0;
    std::size_t shipPos = 0;

private:
    [[nodiscard]] QString& caption(editor::Control control) { return window.captions[index(control)]; }
    [[nodiscard]] bool noDesign() const;
    void search(const QString& name, std::size_t from, bool enables);
    void showDesign();
    void clearDesign(const char* message);
    void fail(const char* message);
    void chooseWeapon(int slot, int position);
    void chooseDevice(int bit);
    [[nodiscard]] char& recordByte(std::size_t offset);
};

}  // namespace fuzzing
