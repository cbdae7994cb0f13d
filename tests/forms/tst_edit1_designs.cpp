/*
 * Tests Edit1's design search. Ship1_Click asks the scripted FakeEditorWindow for a name, scans
 * the ship data of a synthetic saved game, and shows the matching record in captions and lists;
 * cmdNext1_Click goes on to the next design of the shown name. Each test builds a Session (window
 * first, then editor) and loads it with game bytes written to a temporary SAVE3.GAM through
 * Form_Load. The test first plants full designs or bare name bytes at ship-data offsets, then
 * drives clicks and reads back captions, lists, enabled flags, beeps, ShipPos and the ship bytes.
 * verifyIdle and verifyFound describe the two display states a search ends in.
 */
#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "ShipDesignRecord.h"
#include "SyntheticGame.h"
#include "Texts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using editor::Control;
using synthetic::Design;

namespace {

// Ship-data offset, not file offset, where most tests plant the design they search for; tests put
// a second design at this offset plus 300.
constexpr std::size_t DesignAt = 5000;
// The last place where a whole record (offsets 0 to 91) still fits inside the ship data.
constexpr std::size_t LastFittingPos = savedgame::ShipsLength - shipdesign::RecordSpan;

// An editor on a scripted window, with the user's moves it needs.
struct Session {
    // Must stay declared before edit: members are built in declaration order, and edit is
    // constructed from this window, so swapping them would hand Edit1 a window not yet built.
    FakeEditorWindow window;
    editor::Edit1 edit{window};

    // Queues the answer before the click, because Ship1_Click asks its input box at once and the
    // fake window answers from inputAnswers; to test a cancelled prompt, a test calls Ship1_Click
    // with nothing queued.
    void find(const QString& name)
    {
        window.inputAnswers.push_back(name);
        edit.Ship1_Click();
    }
    // The editor's current ship data; tests copy it into a string before an action and compare
    // afterwards, to prove that showing or refusing a design writes nothing.
    [[nodiscard]] const std::string& ships() const { return edit.image().GameShips; }
};

// shipPos is relative to the ship data, so the file offset adds ShipsFileOffset; replacing exactly
// bytes.size() characters overwrites in place and keeps the file length. Only a bare name goes in,
// with no record around it.
void plantBytes(std::string& fileBytes, std::size_t shipPos, std::string_view bytes)
{
    fileBytes.replace(savedgame::ShipsFileOffset + shipPos, bytes.size(), bytes);
}

// Sets only the name; every other field keeps Design's defaults until a test overrides it.
Design named(const std::string& name)
{
    Design design;
    design.name = name;
    return design;
}

// What List2 holds once Labelarmor_Click offers armor. The armor byte indexes it: armor 1 shows
// Titanium 1x, armor 3 shows Zortrium 4x, and picking row 3 writes 3.
const QStringList ArmorList = {"None",          "Titanium 1x",   "Tritanium 2x",  "Zortrium 4x",
                               "Neutronium 6x", "Adamantium 8x", "Xentronium 10x"};

// The design display as the window shows it before any design is found.
void verifyIdle(FakeEditorWindow& window, const QString& message)
{
    QCOMPARE(window.captions[Control::Labelmsg], message);
    QCOMPARE(window.captions[Control::Ship1], QStringLiteral("Ship Name"));
    QCOMPARE(window.captions[Control::Labeltype], QStringLiteral("Ship Type"));
    QCOMPARE(window.captions[Control::Labelcomputer], QStringLiteral("Ship Computer"));
    QCOMPARE(window.captions[Control::Labeldrive], QStringLiteral("Ship Drive"));
    QCOMPARE(window.captions[Control::Labelarmor], QStringLiteral("Ship Armor"));
    QCOMPARE(window.captions[Control::Labelshield], QStringLiteral("Ship Shield"));
    // Every weapon row goes back to WeaponN with count "0", whatever an earlier design showed.
    for (int slot = 1; slot <= 8; ++slot) {
        QCOMPARE(window.captions[editor::weaponLabel(slot)], QStringLiteral("Weapon%1").arg(slot));
        QCOMPARE(window.captions[editor::weaponCountLabel(slot)], QStringLiteral("0"));
    }
    // Device and Next are disabled and both lists are empty, so nothing of an earlier design
    // remains usable.
    QVERIFY(!window.enabled[Control::cmdDevice]);
    QVERIFY(!window.enabled[Control::cmdNext1]);
    QVERIFY(window.lists[Control::List2].isEmpty());
    QVERIFY(window.lists[Control::List3].isEmpty());
}

void verifyFound(FakeEditorWindow& window, const editor::Edit1& edit, const QString& name, std::size_t offset)
{
    // The offset in the message and ShipPos are ship-data offsets, the same numbers the test gave
    // to plantDesign or plantBytes.
    QCOMPARE(window.captions[Control::Labelmsg], QStringLiteral("Found ship @ %1").arg(offset));
    QCOMPARE(edit.ShipPos(), offset);
    QCOMPARE(window.captions[Control::Ship1], name);
    QVERIFY(window.enabled[Control::cmdDevice]);
    QVERIFY(window.enabled[Control::cmdNext1]);
}

}  // namespace

// Finding a design by name, showing it, and stepping to the next design of the same name.
class Edit1DesignsTest : public QObject {
    Q_OBJECT

private:
    // Shared by every test in this object; each load writes to the same SAVE3.GAM name inside it.
    QTemporaryDir dir_;

    void load(Session& session, const std::string& fileBytes)
    {
        QVERIFY(dir_.isValid());
        // Form_Load asks the window for a file to open, so the path is queued in openAnswers
        // before the call; ended() staying false shows the editor did not end during loading.
        session.window.openAnswers.push_back(synthetic::writeFile(dir_.path(), QStringLiteral("SAVE3.GAM"), fileBytes));
        session.edit.Form_Load();
        QVERIFY(!session.edit.ended());
    }

    void load(Session& session, const std::vector<std::pair<std::size_t, Design>>& designs)
    {
        // Starts from the default synthetic game and plants each design as a whole record at its
        // ship-data offset, in the listed order.
        std::string fileBytes = synthetic::gameBytes();
        for (const auto& [shipPos, design] : designs)
            synthetic::plantDesign(fileBytes, shipPos, design);
        load(session, fileBytes);
    }

private slots:
    // One record covers most display rules: captions looked up from the type, computer and drive
    // codes; armor 7 and shield 6, which leave the idle Ship Armor and Ship Shield captions;
    // weapon slots with unusual codes and counts; and device bits spread over two bytes.
    void findShowsTheDesign()
    {
        Design scout = named("Scout");
        scout.type = 3;
        scout.computer = 5;
        scout.drive = 1;
        scout.armor = 7;
        scout.shield = 6;
        scout.devices = {129, 1, 0, 0, 0};
        // The count shown comes from qty, not qtyCopy: slot 7 holds qty 1 and qtyCopy 9 and must
        // show " 1".
        scout.weaponSlots[0] = {14, 0xA5, 3, 3, {}};
        scout.weaponSlots[1] = {14, 0xA5, 0, 0, {}};
        scout.weaponSlots[2] = {200, 0xA5, 0, 0, {}};
        scout.weaponSlots[3] = {0, 0xA5, 2, 2, {}};
        scout.weaponSlots[4] = {40, 0xA5, 2, 2, {}};
        scout.weaponSlots[5] = {255, 0xA5, 255, 255, {}};
        scout.weaponSlots[6] = {39, 0xA5, 1, 9, {}};
        scout.weaponSlots[7] = {1, 0xA5, 99, 99, {}};
        Session s;
        load(s, {{DesignAt, scout}});
        const std::string before = s.ships();

        s.find(QStringLiteral("Scout"));

        QCOMPARE(s.window.inputPrompts.size(), 1u);
        QCOMPARE(s.window.inputPrompts[0].prompt, QStringLiteral("Enter the full ships name (case sensitive):"));
        QCOMPARE(s.window.inputPrompts[0].title, QStringLiteral("Find Ship"));
        // Both captions are set and painted before the scan runs.
        const qsizetype asked = s.window.log.lastIndexOf(QStringLiteral("inputBox"));
        QCOMPARE(s.window.log.mid(asked, 4), QStringList({"inputBox", "setCaption", "setCaption", "repaint"}));

        verifyFound(s.window, s.edit, QStringLiteral("Scout"), DesignAt);
        QCOMPARE(s.window.captions[Control::Labeltype], QStringLiteral("Battleship"));
        QCOMPARE(s.window.captions[Control::Labelcomputer], QStringLiteral("+125 Beam Attack"));
        QCOMPARE(s.window.captions[Control::Labeldrive], QStringLiteral("2 Parsecs"));
        QCOMPARE(s.window.captions[Control::Labelarmor], QStringLiteral("Ship Armor"));
        QCOMPARE(s.window.captions[Control::Labelshield], QStringLiteral("Ship Shield"));
        // A zero count leaves a slot idle whatever its code (slots 2 and 3); codes 0, 40 and 255
        // with a count show an empty name; every shown count has a leading space.
        const QStringList weapons = {"Nuclear Missle", "Weapon2", "Weapon3", "", "", "", "Tractor Beam", "Mass Driver"};
        const QStringList counts = {" 3", "0", "0", " 2", " 2", " 255", " 1", " 99"};
        for (int slot = 1; slot <= 8; ++slot) {
            QCOMPARE(s.window.captions[editor::weaponLabel(slot)], weapons[slot - 1]);
            QCOMPARE(s.window.captions[editor::weaponCountLabel(slot)], counts[slot - 1]);
        }
        // Devices 129 and 1 set bits 7 and 0 of byte 0 and bit 0 of byte 1. Names run from each
        // byte's high bit down, so the list reads Damper Field, None, then Displacement Device.
        QCOMPARE(s.window.lists[Control::List3], QStringList({"Damper Field", "None", "Displacement Device"}));
        QVERIFY(s.window.lists[Control::List2].isEmpty());
        QCOMPARE(s.window.beeps, 0);
        // Finding and showing a design leaves the ship data byte for byte as it was.
        QVERIFY(s.ships() == before);
    }

    void theDeviceListFollowsTheBits_data()
    {
        QTest::addColumn<QByteArray>("devices");
        QTest::addColumn<QStringList>("listed");

        // Bit N is bit N mod 8 of byte N/8, and names run from a byte's high bit down, so 0x03
        // lists bit 1 (Achilles Targeting Unit) before bit 0 (None).
        QTest::newRow("bits 1 and 0") << QByteArray("\x03\x00\x00\x00\x00", 5)
                                      << QStringList({"Achilles Targeting Unit", "None"});
        // Bit 39 is the top bit of the fifth byte and names no device, so it lists nothing and
        // adds nothing to the full list.
        QTest::newRow("bit 39 alone") << QByteArray("\x00\x00\x00\x00\x80", 5) << QStringList();
        QTest::newRow("bits 39 and 38") << QByteArray("\x00\x00\x00\x00\xC0", 5) << QStringList({"Wide Area Jammer"});
        const QStringList all = {
            "Damper Field",
            "Cloaking Device",
            "Battle Scanner",
            "Battle Pods",
            "Automated Repair Unit",
            "Augmented Engines",
            "Achilles Targeting Unit",
            "None",
            "High Energy Focus",
            "Heavy Armor",
            "Hard Shields",
            "Fast Missle Racks",
            "Extended Fuel Tanks",
            "Energy Absorber",
            "ECM Jammer",
            "Displacement Device",
            "Phasing Cloak",
            "Phase Shifter",
            "Multi-Wave ECM Jammer",
            "Multi-Phased Shields",
            "Lightning Field",
            "Inertial Stabilizer",
            "Inertial Nullifier",
            "Hyper X Capacitors",
            "Stealth Field",
            "Shield Capacitor",
            "Security Stations",
            "Scout Lab",
            "Reinforced Hull",
            "Reflection field",
            "RangeMaster Unit",
            "Quantum Detonator",
            "Wide Area Jammer",
            "Warp Dissipator",
            "Troop Pods",
            "Transporters",
            "Time Warp Facilitator",
            "Subspace Teleporter",
            "Structure Analyzer",
        };
        // 0x7F in the last byte stops just short of bit 39, so this row and the next must give the
        // same 39 names.
        QTest::newRow("all 39 device bits") << QByteArray("\xFF\xFF\xFF\xFF\x7F", 5) << all;
        QTest::newRow("every bit, 39 too") << QByteArray("\xFF\xFF\xFF\xFF\xFF", 5) << all;
    }

    // Only the device bytes differ from a bare named design; the row's five bytes are copied into
    // the record in order.
    void theDeviceListFollowsTheBits()
    {
        QFETCH(QByteArray, devices);
        QFETCH(QStringList, listed);
        Design scout = named("Scout");
        for (std::size_t i = 0; i < scout.devices.size(); ++i)
            scout.devices[i] = static_cast<savedgame::Byte>(devices[static_cast<qsizetype>(i)]);
        Session s;
        load(s, {{DesignAt, scout}});
        s.find(QStringLiteral("Scout"));
        QCOMPARE(s.window.lists[Control::List3], listed);
    }

    // Showing the bare design after the rich one must reset every slot and the device list, not
    // just write what the new record holds. Every bare slot has code 14 and qtyCopy 7 but qty 0,
    // except slot 2 with qty 6, so only slot 2 shows a name and a count.
    void aDesignShownAfterARicherOneKeepsNothingOfIt()
    {
        Design rich = named("Scout");
        rich.devices = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
        for (int slot = 0; slot < 8; ++slot)
            rich.weaponSlots[static_cast<std::size_t>(slot)] = {static_cast<savedgame::Byte>(slot + 1), 0xA5, 4, 4, {}};
        Design bare = named("Raider");
        for (auto& slot : bare.weaponSlots)
            slot = {14, 0xA5, 0, 7, {}};
        bare.weaponSlots[1].qty = 6;
        Session s;
        load(s, {{DesignAt, rich}, {8000, bare}});
        s.find(QStringLiteral("Scout"));
        QCOMPARE(s.window.lists[Control::List3].size(), 39);

        s.find(QStringLiteral("Raider"));

        verifyFound(s.window, s.edit, QStringLiteral("Raider"), 8000);
        for (int slot = 1; slot <= 8; ++slot) {
            QCOMPARE(s.window.captions[editor::weaponLabel(slot)],
                     slot == 2 ? QStringLiteral("Nuclear Missle") : QStringLiteral("Weapon%1").arg(slot));
            QCOMPARE(s.window.captions[editor::weaponCountLabel(slot)], slot == 2 ? QStringLiteral(" 6") : "0");
        }
        QVERIFY(s.window.lists[Control::List3].isEmpty());
        QCOMPARE(s.window.captions[Control::Labeltype], QStringLiteral("Frigate"));
        QCOMPARE(s.window.captions[Control::Labeldrive], QStringLiteral("1 Parsec"));
        QCOMPARE(s.window.captions[Control::Labelcomputer], QStringLiteral("None"));
    }

    void theScanFindsTheFirstExactOccurrence_data()
    {
        QTest::addColumn<QByteArray>("planted");
        QTest::addColumn<int>("plantedAt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("foundAt");

        // A scan that does not back up would miss these two.
        QTest::newRow("AB inside AAB") << QByteArray("AAB") << 3000 << "AB" << 3001;
        // At 3000, 'S' matches and the next 'S' then fails against 'c'; a scan resuming at 3002
        // would start at 'c' and miss the name that begins at 3001.
        QTest::newRow("Scout inside SScout") << QByteArray("SScout") << 3000 << "Scout" << 3001;
        // A name at ship-data offset 0 checks that the scan starts at the very first byte.
        QTest::newRow("two characters at the first byte") << QByteArray("Zy") << 0 << "Zy" << 0;
        QTest::newRow("the start of a longer name") << QByteArray("Scout II") << 3000 << "Scout" << 3000;
        // Two copies of the name; the one at 3000 must win over the later one.
        QTest::newRow("the first of two") << QByteArray("Orca\x90Orca") << 3000 << "Orca" << 3000;
        // The typed name becomes Windows-1252 bytes, where the euro sign is 0x80, before the scan
        // compares.
        QTest::newRow("a Windows-1252 character") << QByteArray("Caf\x80") << 3000 << QString::fromUtf8("Caf€") << 3000;
        // A name at LastFittingPos is still found; one byte further on is refused, as
        // aDesignTooNearTheEndIsRefused checks.
        QTest::newRow("the last place a record fits")
            << QByteArray("Ray") << int(LastFittingPos) << "Ray" << int(LastFittingPos);
    }

    void theScanFindsTheFirstExactOccurrence()
    {
        QFETCH(QByteArray, planted);
        QFETCH(int, plantedAt);
        QFETCH(QString, name);
        QFETCH(int, foundAt);
        std::string fileBytes = synthetic::gameBytes();
        plantBytes(fileBytes, static_cast<std::size_t>(plantedAt), planted.toStdString());
        Session s;
        load(s, fileBytes);

        s.find(name);

        verifyFound(s.window, s.edit, name, static_cast<std::size_t>(foundAt));
        QCOMPARE(s.window.beeps, 0);
    }

    void aNameThatIsNotThereLeavesTheDisplayIdle_data()
    {
        QTest::addColumn<QString>("name");

        QTest::newRow("absent") << "Raider";
        QTest::newRow("lower case") << "scout";
        QTest::newRow("upper case") << "SCOUT";
        // Only "Was" sits in the last three bytes, so matching "Wasp" would need a byte past the
        // ship data.
        QTest::newRow("longer than what is left") << "Wasp";
        // Sc?ut is planted; a character the game cannot store must not turn into '?'.
        QTest::newRow("outside the game's code page") << QString::fromUtf8("Sc\u4E00ut");
    }

    // A design is shown first, so the failed search has to clear it: the display returns to idle
    // and ShipPos drops to 0.
    void aNameThatIsNotThereLeavesTheDisplayIdle()
    {
        QFETCH(QString, name);
        std::string fileBytes = synthetic::gameBytes();
        synthetic::plantDesign(fileBytes, DesignAt, named("Scout"));
        plantBytes(fileBytes, 7000, "Sc?ut");
        plantBytes(fileBytes, savedgame::ShipsLength - 3, "Was");
        Session s;
        load(s, fileBytes);
        s.find(QStringLiteral("Scout"));
        QVERIFY(s.window.lists[Control::List3].isEmpty());

        s.find(name);

        verifyIdle(s.window, QStringLiteral("Not Found"));
        // A name that is not found costs exactly one beep.
        QCOMPARE(s.window.beeps, 1);
        QCOMPARE(s.edit.ShipPos(), 0u);
    }

    void aMissingOrOneCharacterNameIsRefusedWithoutABeep_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");

        QTest::newRow("cancel") << true << "";
        QTest::newRow("empty answer") << false << "";
        QTest::newRow("one character") << false << "S";
    }

    // A refused name also clears the shown Scout, but the message is No name entered, nothing
    // beeps and ShipPos is 0.
    void aMissingOrOneCharacterNameIsRefusedWithoutABeep()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        Session s;
        load(s, {{DesignAt, named("Scout")}});
        s.find(QStringLiteral("Scout"));

        if (!cancel)
            s.window.inputAnswers.push_back(answer);
        s.edit.Ship1_Click();

        // Two prompts: one from the first find and one from the click just made, answered or
        // cancelled.
        QCOMPARE(s.window.inputPrompts.size(), 2u);
        verifyIdle(s.window, QStringLiteral("No name entered"));
        QCOMPARE(s.window.beeps, 0);
        QCOMPARE(s.edit.ShipPos(), 0u);
    }

    void aDesignTooNearTheEndIsRefused_data()
    {
        QTest::addColumn<int>("plantedAt");
        QTest::addColumn<bool>("byNext");

        // oneTooFar puts the record's offset 91 one byte past the ship data; nameEndsAtTheLastByte
        // leaves room for the three-byte name only.
        const int oneTooFar = int(LastFittingPos) + 1;
        const int nameEndsAtTheLastByte = int(savedgame::ShipsLength) - 3;
        QTest::newRow("offset 91 past the end, by name") << oneTooFar << false;
        QTest::newRow("name ends at the last byte, by name") << nameEndsAtTheLastByte << false;
        QTest::newRow("offset 91 past the end, by Next") << oneTooFar << true;
        QTest::newRow("name ends at the last byte, by Next") << nameEndsAtTheLastByte << true;
    }

    void aDesignTooNearTheEndIsRefused()
    {
        QFETCH(int, plantedAt);
        QFETCH(bool, byNext);
        std::string fileBytes = synthetic::gameBytes();
        // For Next, a whole Ray record at DesignAt is found first, so the too-near name can only
        // be reached by stepping on.
        if (byNext)
            synthetic::plantDesign(fileBytes, DesignAt, named("Ray"));
        plantBytes(fileBytes, static_cast<std::size_t>(plantedAt), "Ray");
        Session s;
        load(s, fileBytes);
        const std::string before = s.ships();

        s.find(QStringLiteral("Ray"));
        if (byNext) {
            QCOMPARE(s.edit.ShipPos(), DesignAt);
            s.edit.cmdNext1_Click();
        }

        verifyIdle(s.window, texts::editor::TooNearTheEnd);
        QCOMPARE(s.window.beeps, 1);
        // A refusal by Next keeps the shown design's position; a refusal by name leaves 0.
        QCOMPARE(s.edit.ShipPos(), byNext ? DesignAt : 0u);
        QVERIFY(s.ships() == before);
    }

    void nextStepsThroughTheDesignsOfTheName()
    {
        Design first = named("Scout");
        first.armor = 1;
        Design second = named("Scout");
        second.armor = 3;
        Session s;
        load(s, {{DesignAt, first}, {DesignAt + 300, second}});
        s.find(QStringLiteral("Scout"));
        verifyFound(s.window, s.edit, QStringLiteral("Scout"), DesignAt);
        QCOMPARE(s.window.captions[Control::Labelarmor], QStringLiteral("Titanium 1x"));

        s.edit.cmdNext1_Click();

        verifyFound(s.window, s.edit, QStringLiteral("Scout"), DesignAt + 300);
        QCOMPARE(s.window.captions[Control::Labelarmor], QStringLiteral("Zortrium 4x"));
        // Next reuses the shown name and never prompts again.
        QCOMPARE(s.window.inputPrompts.size(), 1u);
        QCOMPARE(s.window.beeps, 0);

        s.edit.cmdNext1_Click();

        verifyIdle(s.window, QStringLiteral("Not Found"));
        QCOMPARE(s.window.beeps, 1);
        // A Next that finds nothing keeps ShipPos at the last design, unlike a failed search by
        // name, which sets 0.
        QCOMPARE(s.edit.ShipPos(), DesignAt + 300);
    }

    void nextSkipsWhatLiesWithinTheShownRecord_data()
    {
        QTest::addColumn<QList<int>>("distances");
        QTest::addColumn<int>("foundDistance");  // -1: not found

        // Together the rows pin where Next resumes: 50 and 94 bytes past the shown design are
        // passed over and 95 is found, so the scan restarts exactly 95 bytes on.
        QTest::newRow("50 skipped, 95 found") << QList<int>({50, 95}) << 95;
        QTest::newRow("94 skipped") << QList<int>({94}) << -1;
    }

    void nextSkipsWhatLiesWithinTheShownRecord()
    {
        QFETCH(QList<int>, distances);
        QFETCH(int, foundDistance);
        std::string fileBytes = synthetic::gameBytes();
        synthetic::plantDesign(fileBytes, DesignAt, named("Scout"));
        for (const int distance : distances)
            plantBytes(fileBytes, DesignAt + static_cast<std::size_t>(distance), "Scout");
        Session s;
        load(s, fileBytes);
        s.find(QStringLiteral("Scout"));
        QCOMPARE(s.edit.ShipPos(), DesignAt);

        s.edit.cmdNext1_Click();

        if (foundDistance < 0) {
            verifyIdle(s.window, QStringLiteral("Not Found"));
            QCOMPARE(s.edit.ShipPos(), DesignAt);
        } else {
            verifyFound(s.window, s.edit, QStringLiteral("Scout"), DesignAt + static_cast<std::size_t>(foundDistance));
        }
    }

    // Ship1 tells that no design is shown only by its exact idle caption.
    void nextWithoutADesignNameIsRefused_data()
    {
        QTest::addColumn<QString>("shown");  // empty: nothing found yet
        QTest::addColumn<bool>("refused");
        // With nothing searched, Ship1 still holds its idle Ship Name caption.
        QTest::newRow("nothing found yet") << QString() << true;
        QTest::newRow("a design named Ship Name shown") << QStringLiteral("Ship Name") << true;
        // The comparison is case-sensitive: ship name differs from the idle caption, so Next goes
        // on to the second design.
        QTest::newRow("a design named ship name shown") << QStringLiteral("ship name") << false;
    }

    void nextWithoutADesignNameIsRefused()
    {
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        Session s;
        // Even with nothing shown, both designs are named Ship Name, so a Next that took the idle
        // caption as a name would find one; the refusal has to come from the caption check.
        const std::string name = shown.isEmpty() ? std::string("Ship Name") : shown.toStdString();
        load(s, {{DesignAt, named(name)}, {DesignAt + 300, named(name)}});
        if (!shown.isEmpty()) {
            s.find(shown);
            verifyFound(s.window, s.edit, shown, DesignAt);
        }
        const int repaints = s.window.repaints;

        s.edit.cmdNext1_Click();

        if (!refused) {
            verifyFound(s.window, s.edit, shown, DesignAt + 300);
            QCOMPARE(s.window.beeps, 0);
            return;
        }
        verifyIdle(s.window, QStringLiteral("No ship selected yet."));
        QCOMPARE(s.window.beeps, 1);
        // A refusal triggers no repaint.
        QCOMPARE(s.window.repaints, repaints);
        QCOMPARE(s.edit.ShipPos(), shown.isEmpty() ? 0u : DesignAt);
    }

    void aPendingArmorChoiceSurvivesASuccessfulSearch_data()
    {
        QTest::addColumn<bool>("byNext");
        QTest::newRow("by name") << false;
        QTest::newRow("by Next") << true;
    }

    void aPendingArmorChoiceSurvivesASuccessfulSearch()
    {
        QFETCH(bool, byNext);
        Design first = named("Scout");
        first.armor = 1;
        Design second = named(byNext ? "Scout" : "Raider");
        second.armor = 5;
        const std::size_t secondAt = DesignAt + 300;
        Session s;
        load(s, {{DesignAt, first}, {secondAt, second}});
        s.find(QStringLiteral("Scout"));
        // Opens the armor choice: List2 fills with ArmorList, and by the checks below the caption
        // is PendingRed and EditMode is ArmorMode.
        s.edit.Labelarmor_Click();
        QCOMPARE(s.window.lists[Control::List2], ArmorList);
        const std::string before = s.ships();

        if (byNext)
            s.edit.cmdNext1_Click();
        else
            s.find(QStringLiteral("Raider"));

        verifyFound(s.window, s.edit, QString::fromStdString(second.name), secondAt);
        QCOMPARE(s.window.captions[Control::Labelarmor], QStringLiteral("Adamantium 8x"));
        QCOMPARE(s.window.lists[Control::List2], ArmorList);
        QCOMPARE(s.window.colours[Control::Labelarmor], editor::TextColour::PendingRed);
        QCOMPARE(s.edit.EditMode(), editor::ArmorMode);
        // SavedMsg keeps the message from the search that opened the choice, not the newer one.
        QCOMPARE(s.edit.SavedMsg(), QStringLiteral("Found ship @ %1").arg(DesignAt));

        // Picking row 3 after the search writes to the design now shown: byte 22 of the record at
        // secondAt becomes 3.
        s.window.select(Control::List2, 3);
        s.edit.List2_Click();

        std::string expected = before;
        // ships() is the ship data alone, so secondAt + 22 is a ship-data index without
        // ShipsFileOffset, and no other byte may change.
        expected[secondAt + 22] = 3;
        QVERIFY(s.ships() == expected);
        QCOMPARE(s.window.captions[Control::Labelarmor], QStringLiteral("Zortrium 4x"));
    }

    void aFailedSearchEndsAPendingArmorChoice_data()
    {
        QTest::addColumn<bool>("byNext");
        QTest::newRow("by name") << false;
        QTest::newRow("by Next") << true;
    }

    // After a failed search, the display goes idle and List2 is empty, while the armor caption
    // stays PendingRed and EditMode stays ArmorMode.
    void aFailedSearchEndsAPendingArmorChoice()
    {
        QFETCH(bool, byNext);
        Session s;
        load(s, {{DesignAt, named("Scout")}});
        s.find(QStringLiteral("Scout"));
        s.edit.Labelarmor_Click();

        if (byNext)
            s.edit.cmdNext1_Click();
        else
            s.find(QStringLiteral("Raider"));

        verifyIdle(s.window, QStringLiteral("Not Found"));
        QCOMPARE(s.window.colours[Control::Labelarmor], editor::TextColour::PendingRed);
        QCOMPARE(s.edit.EditMode(), editor::ArmorMode);
    }
};

// Runs without a GUI application object; the scripted FakeEditorWindow needs no widgets.
QTEST_GUILESS_MAIN(Edit1DesignsTest)
#include "tst_edit1_designs.moc"
