#include "DesignValues.h"

#include "Captions.h"
#include "Catalogues.h"
#include "Texts.h"

#include <algorithm>

namespace editor {

namespace {

namespace editorTexts = texts::editor;

DesignValue captioned(Control control, const QString& caption)
{
    return {control, caption};
}

DesignValue uncaptioned(Control control)
{
    return {control, std::nullopt};
}

DesignValue disabled(DesignValue value)
{
    value.enabled = false;
    return value;
}

QString componentCaption(shipdesign::Component component)
{
    return fromCatalogue(shipdesign::componentIdleText(component));
}

std::vector<DesignValue> buildTable()
{
    using shipdesign::Component;
    std::vector<DesignValue> rows = {
        captioned(Control::Label1, editorTexts::Label1),
        captioned(Control::CurrDollar, editorTexts::CurrDollar),
        captioned(Control::Label11, editorTexts::Label11),
        captioned(Control::Label5, editorTexts::Label5),
        uncaptioned(Control::List1),
        uncaptioned(Control::Shape4),
        captioned(Control::Label2, editorTexts::Label2),
        captioned(Control::Label4, editorTexts::Label4),
        captioned(Control::cmdHelp1, editorTexts::cmdHelp1),
        captioned(Control::Labelmsg, editorTexts::Labelmsg),
        captioned(Control::Label3, editorTexts::Label3),
        captioned(Control::Ship1, editorTexts::Ship1),
        captioned(Control::Label10, editorTexts::Label10),
        captioned(Control::Labeltype, fromCatalogue(shipdesign::shipTypeIdleText())),
        captioned(Control::Labelcomputer, componentCaption(Component::Computer)),
        captioned(Control::Labeldrive, componentCaption(Component::Drive)),
        captioned(Control::Labelarmor, componentCaption(Component::Armor)),
        captioned(Control::Labelshield, componentCaption(Component::Shield)),
        disabled(captioned(Control::cmdDevice, editorTexts::cmdDevice)),
        disabled(captioned(Control::cmdNext1, editorTexts::cmdNext1)),
        uncaptioned(Control::Text1),
        captioned(Control::Label8, editorTexts::Label8),
        uncaptioned(Control::List3),
        captioned(Control::Label9, editorTexts::Label9),
        uncaptioned(Control::List2),
        captioned(Control::Label7, editorTexts::Label7),
        captioned(Control::Label6, QString()),
        uncaptioned(Control::Shape2),
        captioned(Control::cmdSave1, editorTexts::cmdSave1),
        uncaptioned(Control::Shape3),
        captioned(Control::cmdExit2, editorTexts::cmdExit2),
    };
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot) {
        rows.push_back(captioned(weaponLabel(slot), idleWeaponCaption(slot)));
        rows.push_back(captioned(weaponCountLabel(slot), editorTexts::WeaponCountIdle));
    }
    return rows;
}

}  // namespace

const std::vector<DesignValue>& designValues()
{
    static const std::vector<DesignValue> table = buildTable();
    return table;
}

const DesignValue& designValue(Control control)
{
    const std::vector<DesignValue>& table = designValues();
    return *std::find_if(table.begin(), table.end(),
                         [control](const DesignValue& row) { return row.control == control; });
}

}  // namespace editor
