#pragma once

#include <QObject>

namespace editor {
Q_NAMESPACE

// The editor window's controls, by the names the handlers use; each name is also its widget's object name.
// One line per group of the window's rows.
// clang-format off
enum class Control {
    Label1, CurrDollar, Label11, Label5, List1, Shape4, Label2, Label4, cmdHelp1,
    Labelmsg, Label3, Ship1, Label10, Labeltype, Labelcomputer, Labeldrive, Labelarmor, Labelshield,
    cmdDevice, cmdNext1,
    LabelWpn1, LabelWpn2, LabelWpn3, LabelWpn4, LabelWpn5, LabelWpn6, LabelWpn7, LabelWpn8,
    lblWpn1Qty, lblWpn2Qty, lblWpn3Qty, lblWpn4Qty, lblWpn5Qty, lblWpn6Qty, lblWpn7Qty, lblWpn8Qty,
    Text1, Label8, List3, Label9, List2, Label7, Label6, Shape2, cmdSave1, Shape3, cmdExit2,
};
// clang-format on
Q_ENUM_NS(Control)

// Read from the enum itself, so that no name is spelt twice.
[[nodiscard]] const char* controlName(Control control);

// slot is 1 to 8.
[[nodiscard]] constexpr Control weaponLabel(int slot)
{
    return static_cast<Control>(static_cast<int>(Control::LabelWpn1) + slot - 1);
}
[[nodiscard]] constexpr Control weaponCountLabel(int slot)
{
    return static_cast<Control>(static_cast<int>(Control::lblWpn1Qty) + slot - 1);
}

}  // namespace editor
