/*
 * Checks the catalogue lookups against fixed text tables: size-class and component captions, list
 * texts, weapon names and attribute bytes, and device names with their bit positions. Most checks
 * are data-driven: each *_data slot fills a QTest table, and the slot of the same name reads it
 * row by row with QFETCH. Codes one past each table, and larger ones, are expected to fall back to
 * an idle caption, an empty name or an std::out_of_range exception, depending on the lookup. Text
 * views from the catalogue are turned into QString through the DesignBytes helpers before
 * comparing.
 */
#include "Catalogues.h"
#include "DesignBytes.h"

#include <QTest>

using namespace shipdesign;
using designbytes::toQString;
using designbytes::toQStringList;

// QtTest runs each private slot as a test function, and a slot named X_data supplies the rows for
// slot X.
class CataloguesTest : public QObject {
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void fallbacksAreTheIdleCaptions();
    void listTexts_data();
    void listTexts();
    void weaponName_data();
    void weaponName();
    void weaponSlotBytes_data();
    void weaponSlotBytes();
    void weaponSlotBytesFirstByteByFamily();
    void device_data();
    void device();
    void codesWithoutARowAreRefused();
};

namespace {

// "type" for the size class, else a component.
QString displayTextOf(const QString& field, Byte code)
{
    if (field == "type")
        return toQString(shipTypeText(code));
    // Any field name other than computer, drive or armor maps to Shield, so a misspelled field
    // would silently test the shield table.
    const Component component = field == "computer" ? Component::Computer
        : field == "drive"                          ? Component::Drive
        : field == "armor"                          ? Component::Armor
                                                    : Component::Shield;
    return toQString(componentDisplayText(component, code));
}

}  // namespace

void CataloguesTest::displayText_data()
{
    // The column names must match the QFETCH names in displayText.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("type 0") << "type" << 0 << "Frigate";
    QTest::newRow("type 5") << "type" << 5 << "Doomstar";
    // Code 6 is one past the six size classes, so this row checks that the fallback is the idle
    // caption.
    QTest::newRow("type 6") << "type" << 6 << "Ship Type";
    QTest::newRow("computer 0") << "computer" << 0 << "None";
    QTest::newRow("computer 5") << "computer" << 5 << "+125 Beam Attack";
    QTest::newRow("computer 6") << "computer" << 6 << "Ship Computer";
    // 255 checks that the fallback holds for the largest byte, not only for the first code past
    // the table.
    QTest::newRow("computer 255") << "computer" << 255 << "Ship Computer";
    QTest::newRow("drive 0") << "drive" << 0 << "1 Parsec";
    // Displayed drive text is plural from code 1 on, and the distance shown is the code plus one:
    // code 1 shows 2 Parsecs.
    QTest::newRow("drive 1 plural") << "drive" << 1 << "2 Parsecs";
    QTest::newRow("drive 6") << "drive" << 6 << "7 Parsecs";
    QTest::newRow("drive 7") << "drive" << 7 << "Ship Drive";
    QTest::newRow("armor 6") << "armor" << 6 << "Xentronium 10x";
    QTest::newRow("armor 7") << "armor" << 7 << "Ship Armor";
    QTest::newRow("shield 5") << "shield" << 5 << "Class X 50x";
    QTest::newRow("shield 6") << "shield" << 6 << "Ship Shield";
}

void CataloguesTest::displayText()
{
    QFETCH(QString, field);
    QFETCH(int, code);
    QFETCH(QString, expected);
    // Table columns hold int, so the code is narrowed to Byte here.
    QCOMPARE(displayTextOf(field, static_cast<Byte>(code)), expected);
}

void CataloguesTest::fallbacksAreTheIdleCaptions()
{
    // These are the same strings the out-of-table rows in displayText expect, so the fallback and
    // the idle caption must stay equal.
    QCOMPARE(toQString(shipTypeIdleText()), QString("Ship Type"));
    QCOMPARE(toQString(componentIdleText(Component::Computer)), QString("Ship Computer"));
    QCOMPARE(toQString(componentIdleText(Component::Drive)), QString("Ship Drive"));
    QCOMPARE(toQString(componentIdleText(Component::Armor)), QString("Ship Armor"));
    QCOMPARE(toQString(componentIdleText(Component::Shield)), QString("Ship Shield"));
}

void CataloguesTest::listTexts_data()
{
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QStringList>("expected");

    // Each actual list is computed while the table is built, so listTexts only compares two
    // prepared lists.
    QTest::newRow("computers")
        << toQStringList(componentListTexts(Component::Computer))
        << QStringList{
               "None", "+25 Beam Attack", "+50 Beam Attack", "+75 Beam Attack", "+100 Beam Attack", "+125 Beam Attack"};
    // List texts for drives stay singular, unlike displayed drive text; the next row builds the
    // display form for codes 0 to 6 to pin down the difference.
    QTest::newRow("drives, singular") << toQStringList(componentListTexts(Component::Drive))
                                      << QStringList{"1 Parsec", "2 Parsec", "3 Parsec", "4 Parsec",
                                                     "5 Parsec", "6 Parsec", "7 Parsec"};
    QStringList driveDisplay;
    for (int code = 0; code < 7; ++code)
        driveDisplay << toQString(componentDisplayText(Component::Drive, static_cast<Byte>(code)));
    QTest::newRow("drives, plural") << driveDisplay << QStringList{"1 Parsec",  "2 Parsecs", "3 Parsecs", "4 Parsecs",
                                                                   "5 Parsecs", "6 Parsecs", "7 Parsecs"};
    QTest::newRow("armors") << toQStringList(componentListTexts(Component::Armor))
                            << QStringList{"None",          "Titanium 1x",   "Tritanium 2x",  "Zortrium 4x",
                                           "Neutronium 6x", "Adamantium 8x", "Xentronium 10x"};
    QTest::newRow("shields") << toQStringList(componentListTexts(Component::Shield))
                             << QStringList{"None",        "Class I 5x",    "Class III 15x",
                                            "Class V 25x", "Class VII 35x", "Class X 50x"};
    // Size classes are gathered from shipTypeText for codes 0 to 5 rather than from a list
    // function.
    QStringList types;
    for (int code = 0; code < 6; ++code)
        types << toQString(shipTypeText(static_cast<Byte>(code)));
    QTest::newRow("size classes") << types
                                  << QStringList{"Frigate", "Destroyer", "Cruiser", "Battleship", "Titan", "Doomstar"};
    // The 39 entries begin with weaponName(1), Mass Driver, and end with weaponName(39), Tractor
    // Beam.
    QTest::newRow("weapons") << toQStringList(weaponListTexts())
                             << QStringList{"Mass Driver",         "Gauss Cannon",      "Laser Cannon",
                                            "Particle Beam",       "Fusion Beam",       "Ion Pulse Cannon",
                                            "Gravitron Beam",      "Neutron Blaster",   "Phasor",
                                            "Disrupter",           "Death Ray",         "Plasma Cannon",
                                            "Spatial Compressor",  "Nuclear Missle",    "Merculite Missle",
                                            "Pulson Missle",       "Zeon Missle",       "Antimatter Torpedo",
                                            "Proton Torpedo",      "Plasma Torpedo",    "Nuclear Bomb",
                                            "Fusion Bomb",         "Antimatter Bomb",   "Neutronium Bomb",
                                            "Death Spore",         "Bio Terminator",    "Mauler Device",
                                            "Assault Shuttle",     "Heavy Fighter",     "Bomber",
                                            "Interceptor",         "Stasis Field",      "Antimissle Rocket",
                                            "Gyro Destabilizer",   "Plasma Web",        "Pulsar",
                                            "Blackhole Generator", "Stellar Converter", "Tractor Beam"};
    // The index in this list is the device bit: the device rows expect deviceName(0) None,
    // deviceName(7) Damper Field and deviceName(38) Wide Area Jammer, the last of 39 names.
    QTest::newRow("devices") << toQStringList(deviceNames())
                             << QStringList{"None",
                                            "Achilles Targeting Unit",
                                            "Augmented Engines",
                                            "Automated Repair Unit",
                                            "Battle Pods",
                                            "Battle Scanner",
                                            "Cloaking Device",
                                            "Damper Field",
                                            "Displacement Device",
                                            "ECM Jammer",
                                            "Energy Absorber",
                                            "Extended Fuel Tanks",
                                            "Fast Missle Racks",
                                            "Hard Shields",
                                            "Heavy Armor",
                                            "High Energy Focus",
                                            "Hyper X Capacitors",
                                            "Inertial Nullifier",
                                            "Inertial Stabilizer",
                                            "Lightning Field",
                                            "Multi-Phased Shields",
                                            "Multi-Wave ECM Jammer",
                                            "Phase Shifter",
                                            "Phasing Cloak",
                                            "Quantum Detonator",
                                            "RangeMaster Unit",
                                            "Reflection field",
                                            "Reinforced Hull",
                                            "Scout Lab",
                                            "Security Stations",
                                            "Shield Capacitor",
                                            "Stealth Field",
                                            "Structure Analyzer",
                                            "Subspace Teleporter",
                                            "Time Warp Facilitator",
                                            "Transporters",
                                            "Troop Pods",
                                            "Warp Dissipator",
                                            "Wide Area Jammer"};
}

void CataloguesTest::listTexts()
{
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QCOMPARE(actual, expected);
}

void CataloguesTest::weaponName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    // Code 0 and codes past 39 give an empty name rather than throwing, unlike weaponSlotBytes for
    // the same codes.
    QTest::newRow("0 is empty") << 0 << "";
    QTest::newRow("1") << 1 << "Mass Driver";
    QTest::newRow("39") << 39 << "Tractor Beam";
    QTest::newRow("40 has no row") << 40 << "";
    QTest::newRow("255 has no row") << 255 << "";
}

void CataloguesTest::weaponName()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    // The shipdesign qualifier is needed because the slot's own name, weaponName, hides the free
    // function inside the member.
    QCOMPARE(toQString(shipdesign::weaponName(code)), expected);
}

void CataloguesTest::weaponSlotBytes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("expected");

    // Each expected list holds the four attribute bytes for one weapon code, in slot order.
    QTest::newRow("14 Nuclear Missle") << 14 << QList<int>{16, 0, 62, 5};
    QTest::newRow("20 Plasma Torpedo") << 20 << QList<int>{16, 32, 69, 0};
    QTest::newRow("5 Fusion Beam") << 5 << QList<int>{1, 18, 1, 0};
}

void CataloguesTest::weaponSlotBytes()
{
    QFETCH(int, code);
    QFETCH(QList<int>, expected);
    const auto row = shipdesign::weaponSlotBytes(code);
    // Copying the row into a QList<int> lets QCOMPARE check it element by element and print both
    // lists on failure.
    QCOMPARE(QList<int>(row.begin(), row.end()), expected);
}

// Beam weapons and the Mauler Device carry 1 in the first attribute byte, the rest 16.
void CataloguesTest::weaponSlotBytesFirstByteByFamily()
{
    // Runs from code 1 to WeaponKindCount inclusive; code 0 has no row and throws, as
    // codesWithoutARowAreRefused checks.
    for (int code = 1; code <= WeaponKindCount; ++code) {
        // Going by the weapon list, codes 1 to 12 run from Mass Driver to Plasma Cannon and code
        // 27 is Mauler Device; code 13, Spatial Compressor, expects 16.
        const int expected = code <= 12 || code == 27 ? 1 : 16;
        QCOMPARE(static_cast<int>(shipdesign::weaponSlotBytes(code)[0]), expected);
    }
}

void CataloguesTest::device_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("recordOffset");
    QTest::addColumn<int>("value");

    // Bit n sits in record byte 23 + n / 8 with value 1 << (n % 8); for example, bit 38 gives 23 +
    // 4 = 27 and 1 << 6 = 64.
    QTest::newRow("0") << 0 << "None" << 23 << 1;
    QTest::newRow("7") << 7 << "Damper Field" << 23 << 128;
    QTest::newRow("8") << 8 << "Displacement Device" << 24 << 1;
    QTest::newRow("38") << 38 << "Wide Area Jammer" << 27 << 64;
}

void CataloguesTest::device()
{
    QFETCH(int, bit);
    QFETCH(QString, name);
    QFETCH(int, recordOffset);
    QFETCH(int, value);
    QCOMPARE(toQString(deviceName(bit)), name);
    QCOMPARE(static_cast<int>(deviceBit(bit).byteOffset), recordOffset);
    QCOMPARE(static_cast<int>(deviceBit(bit).value), value);
}

void CataloguesTest::codesWithoutARowAreRefused()
{
    // weaponSlotBytes refuses codes 0 and 40, while weaponName returns an empty name for them.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)shipdesign::weaponSlotBytes(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)shipdesign::weaponSlotBytes(40));
    // Device bits run from 0 to 38, so both 39 and -1 lie outside the table.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)deviceName(39));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)deviceName(-1));
}

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
