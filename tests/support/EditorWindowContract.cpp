#include "EditorWindowContract.h"

#include "DesignValues.h"
#include "ShipDesignRecord.h"

#include <QTest>

#include <vector>

using editor::Control;
using editor::TextColour;

namespace {

// The labels whose colour the handlers write: a pending choice in red, the window text after it.
std::vector<Control> colouredLabels()
{
    std::vector<Control> labels = {Control::Labelcomputer, Control::Labeldrive, Control::Labelarmor,
                                   Control::Labelshield};
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot)
        labels.push_back(editor::weaponLabel(slot));
    return labels;
}

void addControlRows(const char* column, std::initializer_list<Control> controls)
{
    QTest::addColumn<Control>(column);
    for (const Control control : controls)
        QTest::newRow(editor::controlName(control)) << control;
}

}  // namespace

void EditorWindowContract::init()
{
    under_ = create();
}

void EditorWindowContract::cleanup()
{
    under_.reset();
}

void EditorWindowContract::opensWithItsDesignValue_data()
{
    QTest::addColumn<Control>("control");
    for (const editor::DesignValue& design : editor::designValues())
        QTest::newRow(editor::controlName(design.control)) << design.control;
}

void EditorWindowContract::opensWithItsDesignValue()
{
    QFETCH(Control, control);
    const editor::DesignValue& design = editor::designValue(control);
    QCOMPARE(under_->window().caption(control), design.caption.value_or(QString()));
    QCOMPARE(under_->isEnabled(control), design.enabled);
    QCOMPARE(under_->window().text(control), QString());
}

void EditorWindowContract::captionReadsBackAsSet_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("message line") << Control::Labelmsg << QStringLiteral("Searching for ship Fury");
    QTest::newRow("status line emptied") << Control::Label6 << QString();
    QTest::newRow("file line, a long path")
        << Control::Label7 << QStringLiteral("/home/player/.wine/drive_c/GOG Games/Master of Orion 2/Save10.gam");
    QTest::newRow("name box, Latin-1 letters") << Control::Ship1 << QStringLiteral("Zo\u00eb's \u00c4rk");
    QTest::newRow("weapon count") << Control::lblWpn3Qty << QStringLiteral(" 12");
    QTest::newRow("button") << Control::cmdNext1 << QStringLiteral("&Next");
}

void EditorWindowContract::captionReadsBackAsSet()
{
    QFETCH(Control, control);
    QFETCH(QString, caption);
    under_->window().setCaption(control, caption);
    QCOMPARE(under_->window().caption(control), caption);
}

void EditorWindowContract::controlWithoutCaptionKeepsNone_data()
{
    addControlRows("control", {Control::List1, Control::List2, Control::List3, Control::Text1, Control::Shape2});
}

void EditorWindowContract::controlWithoutCaptionKeepsNone()
{
    QFETCH(Control, control);
    under_->window().setCaption(control, QStringLiteral("Ship Name"));
    QCOMPARE(under_->window().caption(control), QString());
    QCOMPARE(under_->window().text(control), QString());
}

void EditorWindowContract::buttonsAndColoursFollowTheHandlers()
{
    editor::EditorWindow& window = under_->window();
    for (const Control button : {Control::cmdDevice, Control::cmdNext1}) {
        window.setEnabled(button, true);
        QVERIFY(under_->isEnabled(button));
        window.setEnabled(button, false);
        QVERIFY(!under_->isEnabled(button));
    }
    for (const Control label : colouredLabels()) {
        QVERIFY2(!under_->textColour(label), editor::controlName(label));
        window.setTextColour(label, TextColour::PendingRed);
        QVERIFY2(under_->textColour(label) == TextColour::PendingRed, editor::controlName(label));
        window.setTextColour(label, TextColour::WindowText);
        QVERIFY2(under_->textColour(label) == TextColour::WindowText, editor::controlName(label));
    }
}

void EditorWindowContract::listKeepsItsItemsAndOneSelection_data()
{
    addControlRows("list", {Control::List1, Control::List2, Control::List3});
}

void EditorWindowContract::listKeepsItsItemsAndOneSelection()
{
    QFETCH(Control, list);
    editor::EditorWindow& window = under_->window();
    QCOMPARE(window.selectedIndex(list), -1);
    QCOMPARE(window.itemText(list, 0), QString());

    const QStringList items = {QStringLiteral("Mass Driver"), QStringLiteral("Gauss Cannon"),
                               QStringLiteral("Mass Driver")};
    for (const QString& item : items)
        window.addListItem(list, item);
    for (int position = 0; position < items.size(); ++position)
        QCOMPARE(window.itemText(list, position), items.at(position));
    QCOMPARE(window.itemText(list, static_cast<int>(items.size())), QString());
    QCOMPARE(window.selectedIndex(list), -1);
    QCOMPARE(window.selectedItemText(list), QString());

    under_->select(list, 1);
    window.addListItem(list, QStringLiteral("Fusion Beam"));
    QCOMPARE(window.selectedIndex(list), 1);
    QCOMPARE(window.selectedItemText(list), QStringLiteral("Gauss Cannon"));
    under_->select(list, 2);
    QCOMPARE(window.selectedIndex(list), 2);

    window.clearList(list);
    QCOMPARE(window.selectedIndex(list), -1);
    QCOMPARE(window.selectedItemText(list), QString());
    QCOMPARE(window.itemText(list, 0), QString());
    window.addListItem(list, QStringLiteral("Laser Cannon"));
    QCOMPARE(window.itemText(list, 0), QStringLiteral("Laser Cannon"));
    QCOMPARE(window.itemText(list, 1), QString());
}

// Blanks are part of what was typed: a device's hidden step reads them.
void EditorWindowContract::onlyTheTextBoxHasText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a word") << QStringLiteral("Fuel");
    QTest::newRow("a leading blank") << QStringLiteral(" Marzipol");
    QTest::newRow("trailing blanks") << QStringLiteral("Marzipol  ");
    QTest::newRow("blanks only") << QStringLiteral("   ");
}

void EditorWindowContract::onlyTheTextBoxHasText()
{
    QFETCH(QString, typed);
    under_->typeIntoText1(typed);
    QCOMPARE(under_->window().text(Control::Text1), typed);
    for (const Control other : {Control::Labelmsg, Control::List2, Control::cmdDevice})
        QCOMPARE(under_->window().text(other), QString());
}

void EditorWindowContract::inputBoxReturnsWhatWasTyped_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("returned");
    QTest::newRow("a name") << std::optional(QStringLiteral("Fury")) << QStringLiteral("Fury");
    QTest::newRow("nothing typed") << std::optional(QString()) << QString();
    QTest::newRow("cancelled") << std::optional<QString>() << QString();
}

void EditorWindowContract::inputBoxReturnsWhatWasTyped()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, returned);
    under_->answerNextInputBox(typed);
    QCOMPARE(under_->window().inputBox(QStringLiteral("Enter the full ships name (case sensitive):"),
                                       QStringLiteral("Find Ship")),
             returned);
}

void EditorWindowContract::windowShowsMovesAndTakesTheBusyPointer()
{
    editor::EditorWindow& window = under_->window();
    QVERIFY(!under_->isShown());
    window.showWindow();
    QVERIFY(under_->isShown());
    window.moveTo(QPoint(40, 30));
    QTRY_COMPARE(under_->position(), QPoint(40, 30));
    window.repaintNow();

    QVERIFY(!under_->isBusy());
    window.setBusyPointer(true);
    QVERIFY(under_->isBusy());
    window.setBusyPointer(false);
    QVERIFY(!under_->isBusy());
}
