/*
 * Drives Edit1's editing handlers against a synthetic game in which the scout design is planted at
 * a known ship offset. A Session pairs a FakeEditorWindow with an Edit1, and loadScout opens the
 * game and finds the design by name through Ship1_Click. Most tests click a label or button, which
 * fills List2, then pick a position with choose. They then compare the whole ship data with a copy
 * changed only at the expected record offsets, so any stray write shows up as a listed offset.
 * Captions, label colours, EditMode, SavedMsg and beeps are checked as well, and the last test
 * saves and reads back Save10.gam.
 */
#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "ShipDesignRecord.h"
#include "SyntheticGame.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>
#include <map>
#include <string>

using editor::ArmorMode;
using editor::ComputerMode;
using editor::Control;
using editor::DeviceMode;
using editor::DriveMode;
using editor::ShieldMode;
using editor::TextColour;
using editor::weaponMode;
using synthetic::Design;

// Lets Control serve as a QTest data column type and be read back with QFETCH.
Q_DECLARE_METATYPE(editor::Control)

namespace {

// The ship-data offset where most tests plant the design; FoundScout carries the same number.
constexpr std::size_t DesignAt = 5000;
// The last place where a whole record (offsets 0 to 91) still fits inside the ship data.
constexpr std::size_t LastFittingPos = savedgame::ShipsLength - shipdesign::RecordSpan;

// EditMode before the first selection.
constexpr int NoModeYet = 0;

using ByteChanges = std::map<int, int>;  // record offset -> value
using CaptionChanges = std::map<Control, QString>;

// The twelve labels that every List2 click turns back to WindowText.
const Control DesignLabels[] = {
    Control::LabelWpn1,     Control::LabelWpn2,  Control::LabelWpn3,  Control::LabelWpn4,
    Control::LabelWpn5,     Control::LabelWpn6,  Control::LabelWpn7,  Control::LabelWpn8,
    Control::Labelcomputer, Control::Labeldrive, Control::Labelarmor, Control::Labelshield,
};

// A design whose every byte differs from what the choices below write; slots 3, 5, 7
// and 8 are empty, and slot 1's count copy disagrees with its count.
Design scout()
{
    Design design;
    design.name = "Scout";
    design.type = 2;
    design.computer = 2;
    design.drive = 3;
    design.armor = 1;
    design.shield = 4;
    design.devices = {16, 0, 0, 0, 0};
    // The four values land at slot offsets 0 to 3: code, byte 1, count and count copy. 0xA5 in
    // byte 1 lets the whole-data comparison catch any write there. Slot 7 keeps a copy of 4 with a
    // count of 0, so it still counts as empty.
    design.weaponSlots[0] = {5, 0xA5, 7, 6};
    design.weaponSlots[1] = {14, 0xA5, 3, 3};
    design.weaponSlots[2] = {9, 0xA5, 0, 0};
    design.weaponSlots[3] = {1, 0xA5, 1, 1};
    design.weaponSlots[4] = {0, 0xA5, 0, 0};
    design.weaponSlots[5] = {20, 0xA5, 12, 12};
    design.weaponSlots[6] = {33, 0xA5, 0, 4};
    design.weaponSlots[7] = {200, 0xA5, 0, 0};
    return design;
}

// Takes ships by value and overwrites each record offset relative to shipPos. at() throws if a row
// names a byte past the data, so an off-by-one in the last-byte row fails loudly.
std::string withChanges(std::string ships, std::size_t shipPos, const ByteChanges& changes)
{
    for (const auto& [offset, value] : changes)
        ships.at(shipPos + static_cast<std::size_t>(offset)) = static_cast<char>(value);
    return ships;
}

// Offsets at which the two differ, so a failure names them.
QList<int> differingOffsets(const std::string& expected, const std::string& actual)
{
    // An empty list means identical data. The tests compare the result with an empty QList, so a
    // failure prints every differing index.
    QList<int> offsets;
    // A size mismatch yields {-1}, which can never equal the empty list a passing test expects.
    if (expected.size() != actual.size())
        return {-1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != actual[i])
            offsets.append(static_cast<int>(i));
    }
    return offsets;
}

// Takes expected by value so the row's changes can be overlaid. The size check then fails if a
// caption was set on a control that neither map names.
void verifyCaptions(FakeEditorWindow& window, std::map<Control, QString> expected, const CaptionChanges& changes)
{
    for (const auto& [control, caption] : changes)
        expected[control] = caption;
    for (const auto& [control, caption] : expected)
        QCOMPARE(window.captions[control], caption);
    QCOMPARE(window.captions.size(), expected.size());
}

// What every List2 click ends with.
void verifySelectionClosed(FakeEditorWindow& window, const editor::Edit1& edit, const QString& message)
{
    // Restores to message the Labelmsg text saved when the selection opened. After an armor click
    // then a computer click, that is "Select Armor" rather than the scout's found text.
    for (const Control label : DesignLabels)
        QCOMPARE(window.colours[label], TextColour::WindowText);
    QVERIFY(window.lists[Control::List2].isEmpty());
    QCOMPARE(window.captions[Control::Labelmsg], message);
    QCOMPARE(edit.SavedMsg(), message);
}

// The five device bytes sit at record offsets 23 to 27, matching Design::devices and the five
// values the b helper builds.
QByteArray deviceBytes(const std::string& ships, std::size_t shipPos)
{
    return QByteArray(ships.data() + shipPos + 23, 5);
}

// The Labelmsg text after finding the scout at DesignAt; every choice made straight after finding
// restores it.
const QString FoundScout = QStringLiteral("Found ship @ %1").arg(DesignAt);

}  // namespace

// Choosing and applying components, weapons, devices and weapon counts, and saving the result.
class Edit1EditingTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole test object; each loadScout overwrites SAVE3.GAM in it, and the
    // save test writes Save10.gam beside it.
    QTemporaryDir dir_;

    // window is declared before edit because edit is built with a reference to it, and members are
    // built in declaration order.
    struct Session {
        FakeEditorWindow window;
        editor::Edit1 edit{window};

        // clickHandler maps a control to an Edit1 member function, which is then called on edit,
        // so data rows can name any clickable control.
        void click(Control control) { (edit.*editor::Edit1::clickHandler(control))(); }
        // Position -1 selects nothing, which noSelectedItemAppliesNothing uses.
        void choose(int position)
        {
            window.select(Control::List2, position);
            edit.List2_Click();
        }
        // Queues the text for the next input prompt; it must be queued before the click that asks.
        void answer(const QString& text) { window.inputAnswers.push_back(text); }
        // A live reference into the edited image, so tests copy it into before ahead of any click.
        [[nodiscard]] const std::string& ships() const { return edit.image().GameShips; }
    };

    QString writeGame(const std::string& fileBytes)
    {
        // Always the same file name, so each call replaces the previous game.
        return synthetic::writeFile(dir_.path(), QStringLiteral("SAVE3.GAM"), fileBytes);
    }

    // Loads a game holding design at shipPos and, unless it is to stay idle, finds it.
    void loadScout(Session& s, const Design& design = scout(), std::size_t shipPos = DesignAt, bool find = true)
    {
        QVERIFY(dir_.isValid());
        std::string fileBytes = synthetic::gameBytes();
        synthetic::plantDesign(fileBytes, shipPos, design);
        s.window.openAnswers.push_back(writeGame(fileBytes));
        s.edit.Form_Load();
        QVERIFY(!s.edit.ended());
        if (!find)
            return;
        // Ship1_Click prompts for the design name, and the queued answer makes it search for the
        // planted design; ShipPos must equal the planted offset.
        s.answer(QString::fromStdString(design.name));
        s.edit.Ship1_Click();
        QCOMPARE(s.edit.ShipPos(), shipPos);
    }

private slots:
    void aChoiceWritesItsBytesAndCloses_data()
    {
        QTest::addColumn<Control>("selector");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("item");
        QTest::addColumn<ByteChanges>("bytes");
        QTest::addColumn<CaptionChanges>("captions");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<int>("shipPos");

        // The shipPos column is typed int, so DesignAt is converted once for the rows.
        const int at = int(DesignAt);
        // Component bytes sit at record offsets 21 (computer), 19 (drive), 22 (armor) and 18
        // (shield), and each stores the list position. The drive caption can differ from the list
        // text: position 2 is listed as "3 Parsec" but shown as "3 Parsecs".
        QTest::newRow("computer None") << Control::Labelcomputer << 0 << "None" << ByteChanges{{21, 0}}
                                       << CaptionChanges{{Control::Labelcomputer, "None"}} << ComputerMode << at;
        QTest::newRow("computer +125") << Control::Labelcomputer << 5 << "+125 Beam Attack" << ByteChanges{{21, 5}}
                                       << CaptionChanges{{Control::Labelcomputer, "+125 Beam Attack"}} << ComputerMode
                                       << at;
        QTest::newRow("drive 1 Parsec") << Control::Labeldrive << 0 << "1 Parsec" << ByteChanges{{19, 0}}
                                        << CaptionChanges{{Control::Labeldrive, "1 Parsec"}} << DriveMode << at;
        QTest::newRow("drive 3 Parsec") << Control::Labeldrive << 2 << "3 Parsec" << ByteChanges{{19, 2}}
                                        << CaptionChanges{{Control::Labeldrive, "3 Parsecs"}} << DriveMode << at;
        QTest::newRow("drive 7 Parsec") << Control::Labeldrive << 6 << "7 Parsec" << ByteChanges{{19, 6}}
                                        << CaptionChanges{{Control::Labeldrive, "7 Parsecs"}} << DriveMode << at;
        QTest::newRow("armor None") << Control::Labelarmor << 0 << "None" << ByteChanges{{22, 0}}
                                    << CaptionChanges{{Control::Labelarmor, "None"}} << ArmorMode << at;
        QTest::newRow("armor Zortrium") << Control::Labelarmor << 3 << "Zortrium 4x" << ByteChanges{{22, 3}}
                                        << CaptionChanges{{Control::Labelarmor, "Zortrium 4x"}} << ArmorMode << at;
        QTest::newRow("armor Xentronium") << Control::Labelarmor << 6 << "Xentronium 10x" << ByteChanges{{22, 6}}
                                          << CaptionChanges{{Control::Labelarmor, "Xentronium 10x"}} << ArmorMode << at;
        QTest::newRow("shield None") << Control::Labelshield << 0 << "None" << ByteChanges{{18, 0}}
                                     << CaptionChanges{{Control::Labelshield, "None"}} << ShieldMode << at;
        QTest::newRow("shield Class X") << Control::Labelshield << 5 << "Class X 50x" << ByteChanges{{18, 5}}
                                        << CaptionChanges{{Control::Labelshield, "Class X 50x"}} << ShieldMode << at;

        // Code, then slot bytes 4 to 7; an empty slot also gets the count 1 and its copy.
        QTest::newRow("slot 1 holding 7: Tractor Beam")
            << Control::LabelWpn1 << 38 << "Tractor Beam" << ByteChanges{{28, 39}, {32, 16}, {33, 0}, {34, 0}, {35, 0}}
            << CaptionChanges{{Control::LabelWpn1, "Tractor Beam"}} << weaponMode(1) << at;
        // Slot k starts at record offset 28 + 8(k-1), and its code is the list position plus one:
        // slot 2 starts at 36 and position 19 writes 20. Its count of 3 is left alone because the
        // slot is not empty.
        QTest::newRow("slot 2 holding 3: Plasma Torpedo")
            << Control::LabelWpn2 << 19 << "Plasma Torpedo"
            << ByteChanges{{36, 20}, {40, 16}, {41, 32}, {42, 69}, {43, 0}}
            << CaptionChanges{{Control::LabelWpn2, "Plasma Torpedo"}} << weaponMode(2) << at;
        // An empty slot also gets count 1 at offsets 2 and 3, and its count label shows "1" with
        // no leading blank, unlike the " %1" form a count answer gives.
        QTest::newRow("slot 3 empty: Mass Driver")
            << Control::LabelWpn3 << 0 << "Mass Driver"
            << ByteChanges{{44, 1}, {46, 1}, {47, 1}, {48, 1}, {49, 138}, {50, 0}, {51, 0}}
            << CaptionChanges{{Control::LabelWpn3, "Mass Driver"}, {Control::lblWpn3Qty, "1"}} << weaponMode(3) << at;
        QTest::newRow("slot 4 holding 1: Fusion Beam")
            << Control::LabelWpn4 << 4 << "Fusion Beam" << ByteChanges{{52, 5}, {56, 1}, {57, 18}, {58, 1}, {59, 0}}
            << CaptionChanges{{Control::LabelWpn4, "Fusion Beam"}} << weaponMode(4) << at;
        QTest::newRow("slot 5 empty: Nuclear Missle")
            << Control::LabelWpn5 << 13 << "Nuclear Missle"
            << ByteChanges{{60, 14}, {62, 1}, {63, 1}, {64, 16}, {65, 0}, {66, 62}, {67, 5}}
            << CaptionChanges{{Control::LabelWpn5, "Nuclear Missle"}, {Control::lblWpn5Qty, "1"}} << weaponMode(5)
            << at;
        QTest::newRow("slot 6 holding 12: Mauler Device")
            << Control::LabelWpn6 << 26 << "Mauler Device" << ByteChanges{{68, 27}, {72, 1}, {73, 2}, {74, 0}, {75, 0}}
            << CaptionChanges{{Control::LabelWpn6, "Mauler Device"}} << weaponMode(6) << at;
        // Slot 7's copy is 4 but its count is 0, so it is treated as empty and both count bytes
        // become 1.
        QTest::newRow("slot 7 empty, copy 4: Phasor")
            << Control::LabelWpn7 << 8 << "Phasor"
            << ByteChanges{{76, 9}, {78, 1}, {79, 1}, {80, 1}, {81, 210}, {82, 0}, {83, 0}}
            << CaptionChanges{{Control::LabelWpn7, "Phasor"}, {Control::lblWpn7Qty, "1"}} << weaponMode(7) << at;
        QTest::newRow("slot 8 empty: Spatial Compressor")
            << Control::LabelWpn8 << 12 << "Spatial Compressor"
            << ByteChanges{{84, 13}, {86, 1}, {87, 1}, {88, 16}, {89, 0}, {90, 0}, {91, 0}}
            << CaptionChanges{{Control::LabelWpn8, "Spatial Compressor"}, {Control::lblWpn8Qty, "1"}} << weaponMode(8)
            << at;
        // At LastFittingPos, slot 8's offset 91 is the final byte of the ship data, so this row
        // proves the write stays inside it.
        QTest::newRow("slot 8 ending at the last byte")
            << Control::LabelWpn8 << 0 << "Mass Driver"
            << ByteChanges{{84, 1}, {86, 1}, {87, 1}, {88, 1}, {89, 138}, {90, 0}, {91, 0}}
            << CaptionChanges{{Control::LabelWpn8, "Mass Driver"}, {Control::lblWpn8Qty, "1"}} << weaponMode(8)
            << int(LastFittingPos);
    }

    // Offsets 16, 17, 20 and every slot's byte 1 are never meant to change, so the whole
    // ship data must equal what the row names and nothing more.
    void aChoiceWritesItsBytesAndCloses()
    {
        QFETCH(Control, selector);
        QFETCH(int, position);
        QFETCH(QString, item);
        QFETCH(ByteChanges, bytes);
        QFETCH(CaptionChanges, captions);
        QFETCH(int, editMode);
        QFETCH(int, shipPos);
        Session s;
        loadScout(s, scout(), static_cast<std::size_t>(shipPos));
        const std::string before = s.ships();
        const auto captionsBefore = s.window.captions;
        const QString found = QStringLiteral("Found ship @ %1").arg(shipPos);

        s.click(selector);
        // While a list is offered, the clicked selector shows PendingRed, and List2 must hold the
        // row's item text at the row's position.
        QCOMPARE(s.window.colours[selector], TextColour::PendingRed);
        QCOMPARE(s.window.lists[Control::List2].value(position), item);
        s.choose(position);

        QCOMPARE(differingOffsets(withChanges(before, static_cast<std::size_t>(shipPos), bytes), s.ships()),
                 QList<int>());
        verifyCaptions(s.window, captionsBefore, captions);
        verifySelectionClosed(s.window, s.edit, found);
        QCOMPARE(s.edit.EditMode(), editMode);
        // No beep means the choice was not refused.
        QCOMPARE(s.window.beeps, 0);
    }

    // A second label click before any choice leaves both labels red and saves the first label's
    // prompt as SavedMsg. The one choice then goes only to the second selection, here computer
    // byte 21.
    void aSecondSelectionBeforeAChoiceReplacesTheFirst()
    {
        Session s;
        loadScout(s);
        s.edit.Labelarmor_Click();
        s.edit.Labelcomputer_Click();

        QCOMPARE(s.window.colours[Control::Labelarmor], TextColour::PendingRed);
        QCOMPARE(s.window.colours[Control::Labelcomputer], TextColour::PendingRed);
        QCOMPARE(s.edit.SavedMsg(), QStringLiteral("Select Armor"));
        QCOMPARE(s.window.captions[Control::Labelmsg], QStringLiteral("Select computer"));
        QCOMPARE(s.edit.EditMode(), ComputerMode);
        QCOMPARE(s.window.lists[Control::List2],
                 QStringList({"None", "+25 Beam Attack", "+50 Beam Attack", "+75 Beam Attack", "+100 Beam Attack",
                              "+125 Beam Attack"}));

        const std::string before = s.ships();
        s.choose(1);
        QCOMPARE(differingOffsets(withChanges(before, DesignAt, {{21, 1}}), s.ships()), QList<int>());
        verifySelectionClosed(s.window, s.edit, QStringLiteral("Select Armor"));
    }

    // A repeat click on the same label must not add the 39 weapon names again. The other design
    // labels get no colour entry at all.
    void theSameWeaponLabelTwiceOffersTheListOnce()
    {
        Session s;
        loadScout(s);
        s.edit.LabelWpn3_Click();
        s.edit.LabelWpn3_Click();

        QCOMPARE(s.window.lists[Control::List2].size(), 39);
        QCOMPARE(s.window.lists[Control::List2].first(), QStringLiteral("Mass Driver"));
        QCOMPARE(s.window.lists[Control::List2].last(), QStringLiteral("Tractor Beam"));
        QCOMPARE(s.edit.SavedMsg(), QStringLiteral("Select weapon"));
        QCOMPARE(s.edit.EditMode(), weaponMode(3));
        for (const Control label : DesignLabels) {
            if (label != Control::LabelWpn3)
                QVERIFY(!s.window.colours.count(label));
        }

        s.choose(0);
        verifySelectionClosed(s.window, s.edit, QStringLiteral("Select weapon"));
    }

    // A device list replaces a pending drive list, but the drive label stays red until a choice
    // closes the selection. Position 9 sets bit 9: device byte 9/8 = 1, record offset 24, value 1
    // << (9%8) = 2. The drive caption keeps the scout's drive.
    void devicesReplaceAPendingComponentList()
    {
        Session s;
        loadScout(s);
        s.edit.Labeldrive_Click();
        s.edit.cmdDevice_Click();

        QCOMPARE(s.window.lists[Control::List2].size(), 39);
        QCOMPARE(s.window.lists[Control::List2].first(), QStringLiteral("None"));
        QCOMPARE(s.window.lists[Control::List2].last(), QStringLiteral("Wide Area Jammer"));
        QCOMPARE(s.edit.EditMode(), DeviceMode);
        QCOMPARE(s.edit.SavedMsg(), QStringLiteral("Select Drive"));
        QCOMPARE(s.window.captions[Control::Labelmsg],
                 QStringLiteral("Select a Device to add (or clear all) from the ship."));
        QCOMPARE(s.window.colours[Control::Labeldrive], TextColour::PendingRed);

        const std::string before = s.ships();
        s.choose(9);
        QCOMPARE(differingOffsets(withChanges(before, DesignAt, {{24, 2}}), s.ships()), QList<int>());
        QCOMPARE(s.window.captions[Control::Labeldrive], QStringLiteral("4 Parsecs"));
        verifySelectionClosed(s.window, s.edit, QStringLiteral("Select Drive"));
    }

    // A count click applies straight away to slot 5, showing " 4", while EditMode stays
    // weaponMode(2). The later choice therefore goes to slot 2, and SavedMsg stays the found text
    // because the count click saves nothing.
    void aCountEnteredWhileAWeaponListIsPendingLeavesItPending()
    {
        Session s;
        loadScout(s);
        s.edit.LabelWpn2_Click();
        const QStringList offered = s.window.lists[Control::List2];

        s.answer(QStringLiteral("4"));
        s.edit.lblWpn5Qty_Click();

        QCOMPARE(s.window.lists[Control::List2], offered);
        QCOMPARE(s.edit.EditMode(), weaponMode(2));
        QCOMPARE(s.edit.SavedMsg(), FoundScout);
        QCOMPARE(s.window.colours[Control::LabelWpn2], TextColour::PendingRed);
        QCOMPARE(s.window.captions[Control::Labelmsg], QStringLiteral("Select weapon"));
        QCOMPARE(s.window.captions[Control::lblWpn5Qty], QStringLiteral(" 4"));

        const std::string before = s.ships();
        s.choose(0);
        QCOMPARE(
            differingOffsets(withChanges(before, DesignAt, {{36, 1}, {40, 1}, {41, 138}, {42, 0}, {43, 0}}), s.ships()),
            QList<int>());
        QCOMPARE(s.window.captions[Control::LabelWpn2], QStringLiteral("Mass Driver"));
        verifySelectionClosed(s.window, s.edit, FoundScout);
    }

    // Each control is tried with nothing found and with a found design named "Ship Name", and both
    // must be refused. Only the weapon click still sets its EditMode.
    void editingWithoutADesignIsRefused_data()
    {
        QTest::addColumn<Control>("clicked");
        QTest::addColumn<bool>("shipNameDesignShown");
        QTest::addColumn<int>("editMode");

        const std::pair<Control, int> clicks[] = {
            {Control::Labelarmor, NoModeYet},  {Control::Labelcomputer, NoModeYet}, {Control::Labeldrive, NoModeYet},
            {Control::Labelshield, NoModeYet}, {Control::LabelWpn6, weaponMode(6)}, {Control::lblWpn3Qty, NoModeYet},
            {Control::cmdDevice, NoModeYet},
        };
        const char* names[] = {"armor", "computer", "drive", "shield", "weapon 6", "count 3", "Devices"};
        for (std::size_t i = 0; i < std::size(clicks); ++i) {
            QTest::addRow("%s, nothing found", names[i]) << clicks[i].first << false << clicks[i].second;
            QTest::addRow("%s, design named Ship Name", names[i]) << clicks[i].first << true << clicks[i].second;
        }
    }

    void editingWithoutADesignIsRefused()
    {
        QFETCH(Control, clicked);
        QFETCH(bool, shipNameDesignShown);
        QFETCH(int, editMode);
        Design design = scout();
        design.name = "Ship Name";
        Session s;
        loadScout(s, design, DesignAt, shipNameDesignShown);
        const std::string before = s.ships();
        const std::size_t prompts = s.window.inputPrompts.size();
        s.answer(QStringLiteral("5"));

        // The queued "5" stays unused: the prompt count below shows no input was asked for.
        s.click(clicked);

        QCOMPARE(s.window.captions[Control::Labelmsg], QStringLiteral("No ship selected yet."));
        QCOMPARE(s.window.beeps, 1);
        QCOMPARE(s.window.inputPrompts.size(), prompts);
        QVERIFY(s.ships() == before);
        QVERIFY(s.window.lists[Control::List2].isEmpty());
        QVERIFY(s.window.colours.empty());
        QCOMPARE(s.edit.EditMode(), editMode);
        // SavedMsg is not checked after a refused Devices click.
        if (clicked != Control::cmdDevice)
            QVERIFY(s.edit.SavedMsg().isEmpty());
    }

    void noSelectedItemAppliesNothing()
    {
        Session s;
        loadScout(s);
        s.edit.Labelarmor_Click();
        const std::string before = s.ships();

        // With nothing selected the bytes and the armor caption "Titanium 1x" stay as loaded, and
        // the selection stays open: the next choice still writes armor byte 22.
        s.choose(-1);

        QVERIFY(s.ships() == before);
        QCOMPARE(s.window.captions[Control::Labelarmor], QStringLiteral("Titanium 1x"));

        s.choose(3);
        QCOMPARE(differingOffsets(withChanges(before, DesignAt, {{22, 3}}), s.ships()), QList<int>());
    }

    // Rows derived from these cases: with Text1 exactly "Marzipol" and byte 0 holding 4, a choice
    // also sets bit 0, so Battle Pods gives 4|16|1 = 21. Other spellings, cases or blanks give 20.
    // Choosing a listed device beeps once for each time it is listed and changes nothing. Position
    // 0, None, clears all five bytes and List3 and beeps once for each listed "None".
    void aDeviceChoiceSetsOrClearsTheBits_data()
    {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QByteArray>("devices");
        // The list and the bits can disagree; such rows put their list in place first.
        QTest::addColumn<bool>("replaceList3");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QByteArray>("devicesAfter");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("listedAfter");

        // Builds the five device bytes, with missing ones zero; bit n lives in byte n/8 as 1 <<
        // (n%8), so bit 38 is b(0, 0, 0, 0, 64).
        const auto b = [](int b0, int b1 = 0, int b2 = 0, int b3 = 0, int b4 = 0) {
            QByteArray bytes;
            for (const int value : {b0, b1, b2, b3, b4})
                bytes.append(static_cast<char>(value));
            return bytes;
        };
        const QString none;
        const QString word = QStringLiteral("Marzipol");
        const QStringList pods = {"Battle Pods"};
        const QStringList engines = {"Augmented Engines"};

        QTest::newRow("Battle Pods") << none << b(0) << false << QStringList() << 4 << b(16) << 0 << pods;
        QTest::newRow("Battle Pods again") << none << b(16) << false << pods << 4 << b(16) << 1 << pods;
        QTest::newRow("ECM Jammer") << none << b(16) << false << pods << 9 << b(16, 2) << 0
                                    << QStringList({"Battle Pods", "ECM Jammer"});
        QTest::newRow("Wide Area Jammer") << none << b(0) << false << QStringList() << 38 << b(0, 0, 0, 0, 64) << 0
                                          << QStringList({"Wide Area Jammer"});
        QTest::newRow("bit 39 stays set") << none << b(0, 0, 0, 0, 128) << false << QStringList() << 38
                                          << b(0, 0, 0, 0, 192) << 0 << QStringList({"Wide Area Jammer"});
        QTest::newRow("word, b0 4, Battle Pods")
            << word << b(4) << false << engines << 4 << b(21) << 0 << QStringList({"Augmented Engines", "Battle Pods"});
        QTest::newRow("word, b0 4, Achilles") << word << b(4) << false << engines << 1 << b(7) << 0
                                              << QStringList({"Augmented Engines", "Achilles Targeting Unit"});
        QTest::newRow("word, b0 4, ECM Jammer") << word << b(4) << false << engines << 9 << b(5, 2) << 0
                                                << QStringList({"Augmented Engines", "ECM Jammer"});
        QTest::newRow("word, b0 2") << word << b(2) << false << QStringList({"Achilles Targeting Unit"}) << 4 << b(18)
                                    << 0 << QStringList({"Achilles Targeting Unit", "Battle Pods"});
        QTest::newRow("word, b0 0") << word << b(0) << false << QStringList() << 4 << b(16) << 0 << pods;
        QTest::newRow("word, b0 5") << word << b(5) << false << QStringList({"Augmented Engines", "None"}) << 4 << b(21)
                                    << 0 << QStringList({"Augmented Engines", "None", "Battle Pods"});
        QTest::newRow("word in lower case") << "marzipol" << b(4) << false << engines << 4 << b(20) << 0
                                            << QStringList({"Augmented Engines", "Battle Pods"});
        QTest::newRow("word in upper case") << "MARZIPOL" << b(4) << false << engines << 4 << b(20) << 0
                                            << QStringList({"Augmented Engines", "Battle Pods"});
        QTest::newRow("blank before the word") << " Marzipol" << b(4) << false << engines << 4 << b(20) << 0
                                               << QStringList({"Augmented Engines", "Battle Pods"});
        QTest::newRow("blank after the word") << "Marzipol " << b(4) << false << engines << 4 << b(20) << 0
                                              << QStringList({"Augmented Engines", "Battle Pods"});
        QTest::newRow("word, device already listed") << word << b(4) << false << engines << 2 << b(4) << 1 << engines;
        QTest::newRow("listed twice, a beep each")
            << none << b(16, 2) << true << QStringList({"Battle Pods", "ECM Jammer", "Battle Pods"}) << 4 << b(16, 2)
            << 2 << QStringList({"Battle Pods", "ECM Jammer", "Battle Pods"});
        QTest::newRow("a set bit not listed is appended")
            << none << b(16) << true << QStringList() << 4 << b(16) << 0 << pods;
        QTest::newRow("None while None is listed")
            << none << b(17, 2) << false << QStringList({"Battle Pods", "None", "ECM Jammer"}) << 0 << b(0) << 1
            << QStringList();
        QTest::newRow("None while None is listed twice")
            << none << b(1) << true << QStringList({"None", "None"}) << 0 << b(0) << 2 << QStringList();
        QTest::newRow("None while None is not listed, bit 39 set")
            << none << b(16, 0, 0, 0, 128) << false << pods << 0 << b(0) << 0 << QStringList();
    }

    void aDeviceChoiceSetsOrClearsTheBits()
    {
        QFETCH(QString, text1);
        QFETCH(QByteArray, devices);
        QFETCH(bool, replaceList3);
        QFETCH(QStringList, listed);
        QFETCH(int, bit);
        QFETCH(QByteArray, devicesAfter);
        QFETCH(int, beeps);
        QFETCH(QStringList, listedAfter);
        Design design = scout();
        for (std::size_t i = 0; i < design.devices.size(); ++i)
            design.devices[i] = static_cast<savedgame::Byte>(devices[static_cast<qsizetype>(i)]);
        Session s;
        loadScout(s, design);
        // Rows that replace List3 test a list that disagrees with the bits; the others first
        // confirm that loading listed exactly these devices.
        if (replaceList3)
            s.window.lists[Control::List3] = listed;
        else
            QCOMPARE(s.window.lists[Control::List3], listed);
        s.window.setText1(text1);
        const std::string before = s.ships();

        s.edit.cmdDevice_Click();
        QCOMPARE(s.window.lists[Control::List2].size(), 39);
        s.choose(bit);

        QCOMPARE(s.window.beeps, beeps);
        QCOMPARE(s.window.lists[Control::List3], listedAfter);
        QCOMPARE(deviceBytes(s.ships(), DesignAt), devicesAfter);
        std::string expected = before;
        // Only the five device bytes at DesignAt + 23 may differ from before.
        expected.replace(DesignAt + 23, 5, devicesAfter.toStdString());
        QCOMPARE(differingOffsets(expected, s.ships()), QList<int>());
        verifySelectionClosed(s.window, s.edit, FoundScout);
        QCOMPARE(s.edit.EditMode(), DeviceMode);
    }

    void aCountAnswerSetsBothCountBytes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("count");

        // The answer is read as a leading number: "12 ships" gives 12, and "2,5" gives 2 since the
        // comma ends it. Halves round to even (1.5 and 2.5 to 2, 3.5 to 4), 0.6 gives 1, and zero,
        // negatives and words give 1. The result is held to 1 to 99, so 150 gives 99.
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("150") << "150" << 99;
        QTest::newRow("99.4") << "99.4" << 99;
        QTest::newRow("0.6") << "0.6" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("-4") << "-4" << 1;
        QTest::newRow("a word") << "many" << 1;
        QTest::newRow("1.5 to even") << "1.5" << 2;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("7.2") << "7.2" << 7;
        QTest::newRow("12 ships") << "12 ships" << 12;
        QTest::newRow("2,5") << "2,5" << 2;
    }

    // The label shows the stored whole count, so it always agrees with the bytes.
    void aCountAnswerSetsBothCountBytes()
    {
        QFETCH(QString, answer);
        QFETCH(int, count);
        Session s;
        loadScout(s);
        const std::string before = s.ships();
        const auto captionsBefore = s.window.captions;

        s.answer(answer);
        s.edit.lblWpn3Qty_Click();

        // The first prompt came from finding the ship; the second is the count prompt.
        QCOMPARE(s.window.inputPrompts.size(), 2u);
        QCOMPARE(s.window.inputPrompts[1].prompt, QStringLiteral("How many would you like (1-99)"));
        QCOMPARE(s.window.inputPrompts[1].title, QStringLiteral("Enter Weapon Quantity"));
        QCOMPARE(differingOffsets(withChanges(before, DesignAt, {{46, count}, {47, count}}), s.ships()), QList<int>());
        verifyCaptions(s.window, captionsBefore, {{Control::lblWpn3Qty, QStringLiteral(" %1").arg(count)}});
        QCOMPARE(s.window.beeps, 0);
        // WpnQtyPos is the record offset of the count copy: slot 3 gives 30 + 16 + 1 = 47.
        QCOMPARE(s.edit.WpnQtyPos(), 47);
    }

    void eachCountLabelSetsItsOwnSlot_data()
    {
        QTest::addColumn<int>("slot");
        for (int slot = 1; slot <= 8; ++slot)
            QTest::addRow("slot %d", slot) << slot;
    }

    void eachCountLabelSetsItsOwnSlot()
    {
        QFETCH(int, slot);
        Session s;
        loadScout(s);
        const std::string before = s.ships();
        // Slot k's count is at 30 + 8(k-1) and its copy one byte later, so slot 8 uses 86 and 87.
        const int countOffset = 30 + 8 * (slot - 1);

        s.answer(QStringLiteral("42"));
        s.click(editor::weaponCountLabel(slot));

        QCOMPARE(differingOffsets(withChanges(before, DesignAt, {{countOffset, 42}, {countOffset + 1, 42}}), s.ships()),
                 QList<int>());
        QCOMPARE(s.window.captions[editor::weaponCountLabel(slot)], QStringLiteral(" 42"));
        QCOMPARE(s.edit.WpnQtyPos(), countOffset + 1);
    }

    void aCancelledOrEmptyCountChangesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        // The cancel row queues no answer and the other queues an empty string; both must still
        // prompt and change nothing.
        QTest::newRow("cancel") << true;
        QTest::newRow("empty answer") << false;
    }

    void aCancelledOrEmptyCountChangesNothing()
    {
        QFETCH(bool, cancel);
        Session s;
        loadScout(s);
        const std::string before = s.ships();
        const auto captionsBefore = s.window.captions;

        if (!cancel)
            s.answer(QString());
        s.edit.lblWpn1Qty_Click();

        QCOMPARE(s.window.inputPrompts.size(), 2u);
        QVERIFY(s.ships() == before);
        verifyCaptions(s.window, captionsBefore, {});
        QCOMPARE(s.window.beeps, 0);
    }

    void everyKindOfChangeReachesSlotTen()
    {
        QVERIFY(dir_.isValid());
        // Both credits and design edits must reach the saved file while the loaded file stays as
        // it was.
        std::string original = synthetic::gameBytes(7, 3);
        synthetic::plantDesign(original, DesignAt, scout());
        const QString gamePath = writeGame(original);
        Session s;
        s.window.openAnswers.push_back(gamePath);
        s.edit.Form_Load();
        s.answer(QStringLiteral("Scout"));
        s.edit.Ship1_Click();

        // Credits are stored low byte first at CreditsFileOffset: 32 + 78 × 256 = 20000.
        s.window.select(Control::List1, 2);  // "20,000"
        s.edit.List1_Click();
        s.edit.LabelWpn3_Click();
        s.choose(0);  // Mass Driver into the empty slot 3
        s.edit.Labelcomputer_Click();
        s.choose(4);
        s.edit.Labeldrive_Click();
        s.choose(6);
        s.edit.Labelarmor_Click();
        s.choose(3);
        s.edit.Labelshield_Click();
        s.choose(2);
        s.edit.cmdDevice_Click();
        s.choose(9);  // ECM Jammer
        s.answer(QStringLiteral("42"));
        s.edit.lblWpn1Qty_Click();
        s.edit.cmdSave1_Click();

        // A successful save ends the editor, unlike a failed one.
        QVERIFY(s.edit.ended());
        std::string expected = original;
        expected.replace(savedgame::CreditsFileOffset, 3, std::string{32, 78, 0});
        const ByteChanges designChanges = {
            {44, 1},  {46, 1},  {47, 1}, {48, 1}, {49, 138}, {50, 0}, {51, 0},  // weapon
            {21, 4},  {19, 6},  {22, 3}, {18, 2},  // components
            {24, 2},  // device
            {30, 42}, {31, 42},  // count
        };
        // Record offsets are moved into file positions through ShipsFileOffset plus the design's
        // ship offset.
        for (const auto& [offset, value] : designChanges)
            expected[savedgame::ShipsFileOffset + DesignAt + static_cast<std::size_t>(offset)] =
                static_cast<char>(value);
        const std::string saved = synthetic::readFile(QDir(dir_.path()).filePath(QStringLiteral("Save10.gam")));
        // Save10.gam must equal the edited image followed by "\r\n", and the game that was opened
        // must be byte for byte unchanged.
        QCOMPARE(differingOffsets(expected + "\r\n", saved), QList<int>());
        QVERIFY(synthetic::readFile(gamePath) == original);
    }
};

QTEST_GUILESS_MAIN(Edit1EditingTest)
#include "tst_edit1_editing.moc"
