/*
 * Builds, once, the table that places and colours each control of the editor window as ControlData
 * rows. Each row starts from a factory for its kind (label, button, list, textBox, shape), which
 * returns a Row. The Row's chained setters each fill one field, and the Row converts to
 * ControlData wherever the vector takes it. Two loops over the slot count add the weapon rows,
 * placed by weaponRowTop. editorControls() keeps the finished table in a function-local static, so
 * the first call builds it and every later call returns the same vector.
 */
#include "EditorControls.h"

#include "ShipDesignRecord.h"

namespace editorcontrols {

namespace {

using editor::Control;

// Both are empty optionals. The two names tell which meaning the empty value has in the field it
// fills: the platform's window-text colour for textColour, and no background for a label's
// backColour.
constexpr std::optional<QColor> WindowText;
constexpr std::optional<QColor> Transparent;

constexpr QColor Black(0, 0, 0);
constexpr QColor White(255, 255, 255);
constexpr QColor Red(255, 0, 0);
constexpr QColor Yellow(255, 255, 0);
constexpr QColor Blue(0, 0, 255);
constexpr QColor DarkRed(128, 0, 0);
constexpr QColor Brown(128, 64, 0);
constexpr QColor Maroon(64, 0, 0);
constexpr QColor PaleYellow(255, 255, 192);
constexpr QColor PaleCyan(192, 255, 255);
constexpr QColor Peach(255, 224, 192);
constexpr QColor LightOrange(255, 192, 128);

// A row of the table, each field named where it is written.
class Row {
public:
    // The twips box and both colours start empty. Border, alignment, tab index, face, letter
    // spacing and overflow keep ControlData's defaults: no border, left, -1, standard, 100 and
    // wrap.
    Row(Control control, Kind kind)
        : data_{control, kind, {}, {}, {}}
    {
    }

    // Left, top, width and height in twips.
    Row& at(int left, int top, int width, int height)
    {
        // The units stay as the table gives them. For example, at(120, 360, 1095, 255) is a box
        // 1095 wide and 255 high whose top-left corner is at 120, 360.
        return set(&ControlData::twips, QRect(left, top, width, height));
    }
    Row& colours(std::optional<QColor> text, std::optional<QColor> back)
    {
        set(&ControlData::textColour, text);
        // Both fields are written even when a value is empty, so passing Transparent clears a back
        // colour that was set earlier.
        return set(&ControlData::backColour, back);
    }
    // Writes only the back colour and leaves textColour empty; the shapes use it for their fill.
    Row& fill(QColor colour) { return set(&ControlData::backColour, colour); }
    Row& bordered() { return set(&ControlData::border, Border::Single); }
    Row& centred() { return set(&ControlData::align, Align::Centre); }
    Row& bold() { return set(&ControlData::face, Face::Bold); }
    Row& tab(int index) { return set(&ControlData::tabIndex, index); }
    Row& letterSpacing(int percent) { return set(&ControlData::letterSpacingPercent, percent); }
    Row& elidedInTheMiddle() { return set(&ControlData::overflow, Overflow::ElideMiddle); }

    // The implicit conversion lets a chained Row stand where the initializer list or push_back
    // expects ControlData; it returns a copy of data_.
    operator ControlData() const { return data_; }

private:
    // One setter serves every field: the pointer to member picks the field, and the value must
    // convert to that field's type, such as a QColor into std::optional<QColor>, an enum or an
    // int. It returns *this so that calls chain.
    template <typename Field, typename Value> Row& set(Field ControlData::*field, const Value& value)
    {
        data_.*field = value;
        return *this;
    }

    ControlData data_;
};

Row label(Control control)
{
    return {control, Kind::Label};
}

Row button(Control control)
{
    return {control, Kind::Button};
}

Row list(Control control)
{
    return {control, Kind::ListBox};
}

Row textBox(Control control)
{
    return {control, Kind::TextBox};
}

Row shape(Control control)
{
    return {control, Kind::Shape};
}

// Slot numbers start at 1, and the rows stack 240 twips apart from 3840: slot 1 at 3840, slot 2 at
// 4080, slot 3 at 4320.
int weaponRowTop(int slot)
{
    return 3840 + 240 * (slot - 1);
}

std::vector<ControlData> buildTable()
{
    // The order in the vector is the order of construction only; each row gives its own tab index,
    // so tab order does not follow the vector.
    std::vector<ControlData> rows = {
        label(Control::Label1).at(0, 120, 1215, 255).colours(Peach, Transparent).centred().tab(3),
        label(Control::CurrDollar).at(120, 360, 1095, 255).colours(Yellow, Transparent).bordered().tab(2),
        label(Control::Label11).at(0, 840, 1335, 495).colours(PaleYellow, Transparent).tab(41).letterSpacing(90),
        label(Control::Label5).at(1320, 120, 1215, 255).colours(White, Transparent).centred().tab(6),
        list(Control::List1).at(1320, 360, 1215, 1035).colours(Red, Peach).tab(1),
        shape(Control::Shape4).at(2880, 120, 3495, 735).fill(Brown),
        label(Control::Label2).at(3000, 120, 3255, 495).colours(Yellow, Transparent).centred().tab(4).bold(),
        label(Control::Label4)
            .at(3000, 600, 3255, 255)
            .colours(PaleCyan, Transparent)
            .centred()
            .tab(5)
            .letterSpacing(95),
        button(Control::cmdHelp1).at(5640, 960, 735, 375).tab(25),
        label(Control::Labelmsg).at(120, 1560, 6255, 255).colours(Black, LightOrange).bordered().tab(16),
        label(Control::Label3).at(120, 1920, 1935, 255).colours(White, Transparent).centred().tab(26),
        label(Control::Ship1).at(120, 2160, 1935, 255).colours(Red, Peach).bordered().tab(9),
        label(Control::Label10).at(2040, 2160, 1575, 255).colours(PaleYellow, Transparent).tab(40),
        label(Control::Labeltype).at(120, 2520, 1935, 255).colours(Peach, Transparent).bordered().tab(10),
        label(Control::Labelcomputer).at(120, 2760, 2295, 255).colours(Black, Peach).bordered().tab(11),
        label(Control::Labeldrive).at(120, 3000, 2295, 255).colours(Black, Peach).bordered().tab(12),
        label(Control::Labelarmor).at(120, 3240, 2295, 255).colours(Black, Peach).bordered().tab(13),
        label(Control::Labelshield).at(120, 3480, 2295, 255).colours(Black, Peach).bordered().tab(14),
        button(Control::cmdDevice).at(2520, 2760, 1215, 375).tab(42),
        button(Control::cmdNext1).at(2520, 3360, 1215, 375).tab(15),
    };
    // Weapon name labels, with tab index 16 + slot: slot 1 gets 17.
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot) {
        const int top = weaponRowTop(slot);
        rows.push_back(
            label(editor::weaponLabel(slot)).at(120, top, 2295, 255).colours(DarkRed, Peach).bordered().tab(16 + slot));
    }
    // The count labels share the name labels' tops, 2400 twips from the left, and take tab index
    // 26 + slot: slot 1 gets 27.
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot) {
        const int top = weaponRowTop(slot);
        rows.push_back(label(editor::weaponCountLabel(slot))
                           .at(2400, top, 375, 255)
                           .colours(DarkRed, Peach)
                           .bordered()
                           .tab(26 + slot));
    }
    // Text1 shares its top, 3840, with the first weapon row, and sits to its right at 2880.
    rows.insert(rows.end(),
                {
                    textBox(Control::Text1).at(2880, 3840, 855, 285).colours(WindowText, Peach).tab(43),
                    label(Control::Label8).at(3840, 1920, 2655, 255).colours(Peach, Transparent).centred().tab(38),
                    list(Control::List3).at(3840, 2160, 2655, 1230).colours(WindowText, Peach).tab(37),
                    label(Control::Label9).at(3840, 3480, 2655, 255).colours(White, Transparent).centred().tab(39),
                    list(Control::List2).at(3840, 3720, 2655, 2010).colours(WindowText, Peach).tab(36),
                    label(Control::Label7)
                        .at(120, 5880, 3495, 255)
                        .colours(Black, LightOrange)
                        .bordered()
                        .tab(8)
                        .elidedInTheMiddle(),
                    label(Control::Label6).at(120, 6120, 3495, 495).colours(Maroon, LightOrange).bordered().tab(35),
                    shape(Control::Shape2).at(3840, 5880, 1335, 615).fill(Blue),
                    button(Control::cmdSave1).at(3960, 6000, 1095, 375).tab(7),
                    shape(Control::Shape3).at(5280, 5880, 1215, 615).fill(Red),
                    button(Control::cmdExit2).at(5400, 6000, 975, 375).tab(0),
                });
    return rows;
}

}  // namespace

const std::vector<ControlData>& editorControls()
{
    // Built on the first call only. C++ initialises a local static exactly once, even when first
    // calls happen at the same time, and the returned reference stays valid until the program
    // ends.
    static const std::vector<ControlData> table = buildTable();
    return table;
}

}  // namespace editorcontrols
