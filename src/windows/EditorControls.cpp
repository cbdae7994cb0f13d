#include "EditorControls.h"

#include "Catalogues.h"
#include "Texts.h"

namespace editorcontrols {

namespace {

using editor::Control;
namespace design = texts::editor;

constexpr std::optional<QColor> WindowText;
constexpr std::optional<QColor> Transparent;
constexpr std::optional<QColor> NoColour;

constexpr QColor Black(0, 0, 0);
constexpr QColor White(255, 255, 255);
constexpr QColor Red(255, 0, 0);
constexpr QColor Yellow(255, 255, 0);
constexpr QColor DarkRed(128, 0, 0);
constexpr QColor PaleYellow(255, 255, 192);
constexpr QColor Peach(255, 224, 192);
constexpr QColor LightOrange(255, 192, 128);

QString fromText(const char* text)
{
    return QString::fromLatin1(text);
}

QString fromCatalogue(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString componentCaption(shipdesign::Component component)
{
    return fromCatalogue(shipdesign::componentIdleText(component));
}

const char* weaponLabelName(int slot)
{
    static const char* const names[] = {"LabelWpn1", "LabelWpn2", "LabelWpn3", "LabelWpn4",
                                        "LabelWpn5", "LabelWpn6", "LabelWpn7", "LabelWpn8"};
    return names[slot - 1];
}

const char* weaponCountLabelName(int slot)
{
    static const char* const names[] = {"lblWpn1Qty", "lblWpn2Qty", "lblWpn3Qty", "lblWpn4Qty",
                                        "lblWpn5Qty", "lblWpn6Qty", "lblWpn7Qty", "lblWpn8Qty"};
    return names[slot - 1];
}

void addWeaponLabels(std::vector<ControlData>& rows)
{
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot) {
        rows.push_back({editor::weaponLabel(slot), weaponLabelName(slot), Kind::Label,
                        fromText(design::WeaponLabelPrefix) + QString::number(slot),
                        {120, 3840 + 240 * (slot - 1), 2295, 255}, DarkRed, Peach, Border::Single, Align::Left,
                        16 + slot});
    }
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot) {
        rows.push_back({editor::weaponCountLabel(slot), weaponCountLabelName(slot), Kind::Label,
                        fromText(design::WeaponCountIdle), {2400, 3840 + 240 * (slot - 1), 375, 255}, DarkRed, Peach,
                        Border::Single, Align::Left, 26 + slot});
    }
}

std::vector<ControlData> buildTable()
{
    using shipdesign::Component;
    std::vector<ControlData> rows = {
        {Control::Label1, "Label1", Kind::Label, fromText(design::Label1), {0, 120, 1215, 255}, Peach, Transparent,
         Border::None, Align::Centre, 3},
        {Control::CurrDollar, "CurrDollar", Kind::Label, fromText(design::CurrDollar), {120, 360, 1095, 255}, Yellow,
         Transparent, Border::Single, Align::Left, 2},
        {Control::Label11, "Label11", Kind::Label, fromText(design::Label11), {0, 840, 1335, 495}, PaleYellow,
         Transparent, Border::None, Align::Left, 41, Face::Standard, State::Enabled, 90},
        {Control::Label5, "Label5", Kind::Label, fromText(design::Label5), {1320, 120, 1215, 255}, White, Transparent,
         Border::None, Align::Centre, 6},
        {Control::List1, "List1", Kind::ListBox, {}, {1320, 360, 1215, 1035}, Red, Peach, Border::None, Align::Left,
         1},
        {Control::Shape4, "Shape4", Kind::Shape, {}, {2880, 120, 3495, 735}, NoColour, QColor(128, 64, 0), Border::None,
         Align::Left, -1},
        {Control::Label2, "Label2", Kind::Label, fromText(design::Label2), {3000, 120, 3255, 495}, Yellow,
         Transparent, Border::None, Align::Centre, 4, Face::Bold},
        {Control::Label4, "Label4", Kind::Label, fromText(design::Label4), {3000, 600, 3255, 255},
         QColor(192, 255, 255), Transparent, Border::None, Align::Centre, 5, Face::Standard, State::Enabled, 95},
        {Control::cmdHelp1, "cmdHelp1", Kind::Button, fromText(design::cmdHelp1), {5640, 960, 735, 375}, NoColour,
         NoColour, Border::None, Align::Centre, 25},
        {Control::Labelmsg, "Labelmsg", Kind::Label, fromText(design::Labelmsg), {120, 1560, 6255, 255}, Black,
         LightOrange, Border::Single, Align::Left, 16},
        {Control::Label3, "Label3", Kind::Label, fromText(design::Label3), {120, 1920, 1935, 255}, White, Transparent,
         Border::None, Align::Centre, 26},
        {Control::Ship1, "Ship1", Kind::Label, fromText(design::Ship1), {120, 2160, 1935, 255}, Red, Peach,
         Border::Single, Align::Left, 9},
        {Control::Label10, "Label10", Kind::Label, fromText(design::Label10), {2040, 2160, 1575, 255}, PaleYellow,
         Transparent, Border::None, Align::Left, 40},
        {Control::Labeltype, "Labeltype", Kind::Label, fromCatalogue(shipdesign::shipTypeIdleText()),
         {120, 2520, 1935, 255}, Peach, Transparent, Border::Single, Align::Left, 10},
        {Control::Labelcomputer, "Labelcomputer", Kind::Label, componentCaption(Component::Computer),
         {120, 2760, 2295, 255}, Black, Peach, Border::Single, Align::Left, 11},
        {Control::Labeldrive, "Labeldrive", Kind::Label, componentCaption(Component::Drive), {120, 3000, 2295, 255},
         Black, Peach, Border::Single, Align::Left, 12},
        {Control::Labelarmor, "Labelarmor", Kind::Label, componentCaption(Component::Armor), {120, 3240, 2295, 255},
         Black, Peach, Border::Single, Align::Left, 13},
        {Control::Labelshield, "Labelshield", Kind::Label, componentCaption(Component::Shield),
         {120, 3480, 2295, 255}, Black, Peach, Border::Single, Align::Left, 14},
        {Control::cmdDevice, "cmdDevice", Kind::Button, fromText(design::cmdDevice), {2520, 2760, 1215, 375}, NoColour,
         NoColour, Border::None, Align::Centre, 42, Face::Standard, State::Disabled},
        {Control::cmdNext1, "cmdNext1", Kind::Button, fromText(design::cmdNext1), {2520, 3360, 1215, 375}, NoColour,
         NoColour, Border::None, Align::Centre, 15, Face::Standard, State::Disabled},
    };
    addWeaponLabels(rows);
    const std::vector<ControlData> rest = {
        {Control::Text1, "Text1", Kind::TextBox, {}, {2880, 3840, 855, 285}, WindowText, Peach, Border::None,
         Align::Left, 43},
        {Control::Label8, "Label8", Kind::Label, fromText(design::Label8), {3840, 1920, 2655, 255}, Peach,
         Transparent, Border::None, Align::Centre, 38},
        {Control::List3, "List3", Kind::ListBox, {}, {3840, 2160, 2655, 1230}, WindowText, Peach, Border::None,
         Align::Left, 37},
        {Control::Label9, "Label9", Kind::Label, fromText(design::Label9), {3840, 3480, 2655, 255}, White,
         Transparent, Border::None, Align::Centre, 39},
        {Control::List2, "List2", Kind::ListBox, {}, {3840, 3720, 2655, 2010}, WindowText, Peach, Border::None,
         Align::Left, 36},
        {Control::Label7, "Label7", Kind::Label, fromText(design::Label7), {120, 5880, 3495, 255}, Black,
         LightOrange, Border::Single, Align::Left, 8, Face::Standard, State::Enabled, 100, Overflow::ElideMiddle},
        {Control::Label6, "Label6", Kind::Label, {}, {120, 6120, 3495, 495}, QColor(64, 0, 0), LightOrange,
         Border::Single, Align::Left, 35},
        {Control::Shape2, "Shape2", Kind::Shape, {}, {3840, 5880, 1335, 615}, NoColour, QColor(0, 0, 255), Border::None,
         Align::Left, -1},
        {Control::cmdSave1, "cmdSave1", Kind::Button, fromText(design::cmdSave1), {3960, 6000, 1095, 375}, NoColour,
         NoColour, Border::None, Align::Centre, 7},
        {Control::Shape3, "Shape3", Kind::Shape, {}, {5280, 5880, 1215, 615}, NoColour, Red, Border::None, Align::Left,
         -1},
        {Control::cmdExit2, "cmdExit2", Kind::Button, fromText(design::cmdExit2), {5400, 6000, 975, 375}, NoColour,
         NoColour, Border::None, Align::Centre, 0},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

}  // namespace

const std::vector<ControlData>& editorControls()
{
    static const std::vector<ControlData> table = buildTable();
    return table;
}

}  // namespace editorcontrols
