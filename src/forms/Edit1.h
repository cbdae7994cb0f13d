#pragma once

#include "EditorWindow.h"
#include "GameImage.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace editor {

// What List2 offers, as EditMode holds it: a weapon slot by its number, or one of the modes below.
[[nodiscard]] constexpr int weaponMode(int slot)
{
    return slot;
}
inline constexpr int ComputerMode = 9;
inline constexpr int DriveMode = 10;
inline constexpr int ArmorMode = 11;
inline constexpr int ShieldMode = 12;
inline constexpr int DeviceMode = 13;

// The editor window's fields and handlers. It reaches its window only through EditorWindow.
class Edit1 {
public:
    explicit Edit1(EditorWindow& window);

    void Form_Load();
    void Form_Close();
    void cmdExit2_Click();
    void cmdHelp1_Click();
    void List1_Click();
    void Ship1_Click();
    void cmdNext1_Click();
    void cmdDevice_Click();
    void Labelarmor_Click();
    void Labelcomputer_Click();
    void Labeldrive_Click();
    void Labelshield_Click();
    void LabelWpn1_Click();
    void LabelWpn2_Click();
    void LabelWpn3_Click();
    void LabelWpn4_Click();
    void LabelWpn5_Click();
    void LabelWpn6_Click();
    void LabelWpn7_Click();
    void LabelWpn8_Click();
    void lblWpn1Qty_Click();
    void lblWpn2Qty_Click();
    void lblWpn3Qty_Click();
    void lblWpn4Qty_Click();
    void lblWpn5Qty_Click();
    void lblWpn6Qty_Click();
    void lblWpn7Qty_Click();
    void lblWpn8Qty_Click();
    void cmdSave1_Click();
    void List2_Click();

    using Handler = void (Edit1::*)();
    // The handler a click on control runs, or nullptr for controls without one.
    [[nodiscard]] static Handler clickHandler(Control control);

    [[nodiscard]] const savedgame::GameImage& image() const { return image_; }
    [[nodiscard]] const QString& GamePath() const { return GamePath_; }
    [[nodiscard]] const QString& SavePath() const { return SavePath_; }
    [[nodiscard]] const QString& SavedMsg() const { return SavedMsg_; }
    [[nodiscard]] double LoadedCredits() const { return LoadedCredits_; }
    [[nodiscard]] std::size_t ShipPos() const { return ShipPos_; }
    [[nodiscard]] int EditMode() const { return EditMode_; }
    [[nodiscard]] int WpnQtyPos() const { return WpnQtyPos_; }
    // True once the program has been told to end.
    [[nodiscard]] bool ended() const { return ended_; }

private:
    // slot is 1 to 8.
    void SelectWeapon(int slot);
    void EnterWeaponQty(int slot);
    void ShowDesign();
    void ClearDesign(const QString& message);
    void ShowCredits();
    void FillCreditList();
    void selectComponent(int mode);
    // Shows the occurrence found, or returns the display to idle with the reason; true when shown.
    bool showFoundDesign(std::optional<std::size_t> found);
    void showIdleWeaponSlots();
    // Ship1's caption, empty while it shows its idle caption.
    [[nodiscard]] QString designName() const;
    [[nodiscard]] bool noDesign() const;
    // Edits of a design are refused while none is shown; true when this one was.
    bool refuseWithoutDesign();
    void reportNoShipSelected();
    void endProgram();
    void refuseUnwritten(const QString& reason);
    void refuseSave(const QString& reason);

    EditorWindow& window_;
    savedgame::GameImage image_;
    QString SavedMsg_;
    QString GamePath_;
    QString SavePath_;
    int WpnQtyPos_ = 0;
    double LoadedCredits_ = 0;
    std::size_t ShipPos_ = 0;
    int EditMode_ = 0;
    bool ended_ = false;
};

}  // namespace editor
