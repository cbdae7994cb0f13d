/*
 * Decodes one design record from a ship buffer and checks the text shown for it: size class and
 * components, eight weapon slots, and the listed devices. Each test starts from zeroDesign, a
 * filled buffer with the record at ShipPos set to zero. It then plants the bytes under test and
 * calls decodeDesign at that position. Rows cover codes past each table, weapon slots whose count
 * is zero, the device byte order and the unused bit 39. They also cover records that end exactly
 * at the buffer end or would run past it.
 */
#include "Catalogues.h"
#include "DesignBytes.h"
#include "DesignDisplay.h"

#include <QTest>

using namespace shipdesign;
using designbytes::plant;
using designbytes::toQString;
using designbytes::toQStringList;

class DesignDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void components_data();
    void components();
    void weaponSlot_data();
    void weaponSlot();
    void devices_data();
    void devices();
    void allDeviceBitsListThirtyNineNames();
    void recordNearTheEnd();
};

namespace {

constexpr std::size_t ShipPos = 5000;

// A design with every code 0 and every slot empty.
std::string zeroDesign()
{
    std::string ships = designbytes::filledShips();
    // Only the RecordSpan bytes of the record are zeroed; the filler around them is left as it is.
    for (RecordOffset offset = 0; offset < RecordSpan; ++offset)
        plant(ships, ShipPos, offset, 0);
    return ships;
}

QString fieldText(const DesignDisplay& display, RecordOffset field)
{
    switch (field) {
    case ShipType:
        return toQString(display.type);
    case ShipComputer:
        return toQString(display.computer);
    case ShipDrive:
        return toQString(display.drive);
    case ShipArmor:
        return toQString(display.armor);
    // Any offset other than the first four reads the shield text, so callers must pass one of the
    // five component offsets.
    default:
        return toQString(display.shield);
    }
}

QByteArray deviceBytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    // Values above 127, such as 129 or 192, are stored as single bytes with the same low eight
    // bits.
    for (const int byte : bytes)
        result.append(static_cast<char>(byte));
    return result;
}

}  // namespace

void DesignDisplayTest::components_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    // The offsets are stored as int because QTest table columns hold int.
    const int type = static_cast<int>(ShipType);
    const int computer = static_cast<int>(ShipComputer);
    const int drive = static_cast<int>(ShipDrive);
    const int armor = static_cast<int>(ShipArmor);
    const int shield = static_cast<int>(ShipShield);
    QTest::newRow("type 0") << type << 0 << "Frigate";
    QTest::newRow("type 3") << type << 3 << "Battleship";
    QTest::newRow("type 5") << type << 5 << "Doomstar";
    QTest::newRow("type 6") << type << 6 << "Ship Type";
    QTest::newRow("computer 0") << computer << 0 << "None";
    QTest::newRow("computer 5") << computer << 5 << "+125 Beam Attack";
    QTest::newRow("computer 6") << computer << 6 << "Ship Computer";
    QTest::newRow("drive 0") << drive << 0 << "1 Parsec";
    QTest::newRow("drive 1") << drive << 1 << "2 Parsecs";
    QTest::newRow("drive 6") << drive << 6 << "7 Parsecs";
    QTest::newRow("drive 7") << drive << 7 << "Ship Drive";
    QTest::newRow("armor 6") << armor << 6 << "Xentronium 10x";
    QTest::newRow("armor 7") << armor << 7 << "Ship Armor";
    QTest::newRow("shield 5") << shield << 5 << "Class X 50x";
    QTest::newRow("shield 6") << shield << 6 << "Ship Shield";
    QTest::newRow("shield 255") << shield << 255 << "Ship Shield";
}

void DesignDisplayTest::components()
{
    QFETCH(int, field);
    QFETCH(int, code);
    QFETCH(QString, expected);

    std::string ships = zeroDesign();
    // Only this one byte changes, so every other field decodes as code 0.
    plant(ships, ShipPos, static_cast<RecordOffset>(field), static_cast<Byte>(code));
    QCOMPARE(fieldText(decodeDesign(ships, ShipPos), static_cast<RecordOffset>(field)), expected);
}

void DesignDisplayTest::weaponSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("name");

    // A slot is filled when its count is non-zero, whatever its code; codes without a weapon row
    // (0, 40, 200) still give an empty name.
    QTest::newRow("slot 1, code 14, count 3") << 1 << 14 << 3 << true << "Nuclear Missle";
    QTest::newRow("slot 2, code 14, count 0") << 2 << 14 << 0 << false << "";
    QTest::newRow("slot 3, code 200, count 0") << 3 << 200 << 0 << false << "";
    QTest::newRow("slot 4, code 0, count 2") << 4 << 0 << 2 << true << "";
    QTest::newRow("slot 5, code 200, count 1") << 5 << 200 << 1 << true << "";
    QTest::newRow("slot 6, code 40, count 255") << 6 << 40 << 255 << true << "";
    QTest::newRow("slot 8, code 39, count 9") << 8 << 39 << 9 << true << "Tractor Beam";
}

void DesignDisplayTest::weaponSlot()
{
    QFETCH(int, slot);
    QFETCH(int, code);
    QFETCH(int, count);
    QFETCH(bool, filled);
    QFETCH(QString, name);

    std::string ships = zeroDesign();
    const RecordOffset start = weaponSlotStart(slot);
    plant(ships, ShipPos, start + WeaponSlot::WpnCode, static_cast<Byte>(code));
    plant(ships, ShipPos, start + WeaponSlot::WpnQty, static_cast<Byte>(count));
    plant(ships, ShipPos, start + WeaponSlot::WpnQtyCopy, 77);  // the copy is never shown

    const DesignDisplay display = decodeDesign(ships, ShipPos);
    // All other slots stay zero, so each must read as not filled; only the planted slot is checked
    // for name and count.
    for (int other = 1; other <= WeaponSlotCount; ++other) {
        const WeaponSlotDisplay& shown = display.weaponSlots[static_cast<std::size_t>(other - 1)];
        if (other != slot) {
            QVERIFY2(!shown.filled, qPrintable(QString("slot %1").arg(other)));
            continue;
        }
        QCOMPARE(shown.filled, filled);
        if (filled) {
            QCOMPARE(toQString(shown.name), name);
            QCOMPARE(shown.count, count);
        }
    }
}

void DesignDisplayTest::devices_data()
{
    QTest::addColumn<QByteArray>("bytes");  // b0 to b4
    QTest::addColumn<QStringList>("expected");

    // Each byte is read from its high bit to its low bit, byte 0 first: b0 = 3 gives bit 1,
    // Achilles Targeting Unit, then bit 0, None.
    QTest::newRow("none set") << deviceBytes({0, 0, 0, 0, 0}) << QStringList{};
    QTest::newRow("b0 = 3") << deviceBytes({3, 0, 0, 0, 0}) << QStringList{"Achilles Targeting Unit", "None"};
    QTest::newRow("b0 = 129, b1 = 1") << deviceBytes({129, 1, 0, 0, 0})
                                      << QStringList{"Damper Field", "None", "Displacement Device"};
    // Bit 39 (b4 = 128) has no device, so nothing is listed; b4 = 192 adds bit 38, Wide Area
    // Jammer.
    QTest::newRow("b4 = 128, bit 39 alone") << deviceBytes({0, 0, 0, 0, 128}) << QStringList{};
    QTest::newRow("b4 = 192") << deviceBytes({0, 0, 0, 0, 192}) << QStringList{"Wide Area Jammer"};
    // The planted values select bit 4 in b0, bit 9 in b1, bit 18 in b2, bit 27 in b3 and bit 32 in
    // b4.
    QTest::newRow("one per byte") << deviceBytes({16, 2, 4, 8, 1})
                                  << QStringList{"Battle Pods", "ECM Jammer", "Inertial Stabilizer", "Reinforced Hull",
                                                 "Structure Analyzer"};
}

void DesignDisplayTest::devices()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    std::string ships = zeroDesign();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        plant(ships, ShipPos, ShipDevices + static_cast<RecordOffset>(i), static_cast<Byte>(bytes[i]));
    QCOMPARE(toQStringList(decodeDesign(ships, ShipPos).devices), expected);
}

void DesignDisplayTest::allDeviceBitsListThirtyNineNames()
{
    std::string ships = zeroDesign();
    // Every bit of the device set is set to 1.
    for (std::size_t i = 0; i < DeviceSetLength; ++i)
        plant(ships, ShipPos, ShipDevices + i, 255);

    // Byte by byte, each from its highest bit down; bit 39 never.
    QStringList expected;
    for (const int bit : {7,  6,  5,  4,  3,  2,  1,  0,  15, 14, 13, 12, 11, 10, 9,  8,  23, 22, 21, 20,
                          19, 18, 17, 16, 31, 30, 29, 28, 27, 26, 25, 24, 38, 37, 36, 35, 34, 33, 32})
        expected << toQString(deviceName(bit));

    const QStringList listed = toQStringList(decodeDesign(ships, ShipPos).devices);
    QCOMPARE(listed, expected);
    // Five bytes hold 40 bits, and bit 39 has no device, which leaves 39 names.
    QCOMPARE(listed.size(), 39);
    QCOMPARE(listed.first(), QString("Damper Field"));
    // Index 7 is bit 0, the last bit listed from byte 0.
    QCOMPARE(listed.at(7), QString("None"));
    QCOMPARE(listed.last(), QString("Structure Analyzer"));
}

void DesignDisplayTest::recordNearTheEnd()
{
    std::string ships = designbytes::filledShips(0);
    // lastFitting is the highest start whose RecordSpan bytes end exactly at the buffer end.
    const std::size_t lastFitting = ships.size() - RecordSpan;
    // filledShips(0) leaves every other field of the record zero, so only slot 8 is filled.
    plant(ships, lastFitting, weaponSlotStart(8) + WeaponSlot::WpnCode, 1);
    plant(ships, lastFitting, weaponSlotStart(8) + WeaponSlot::WpnQty, 4);

    const DesignDisplay display = decodeDesign(ships, lastFitting);
    QCOMPARE(toQString(display.weaponSlots[7].name), QString("Mass Driver"));
    QCOMPARE(display.weaponSlots[7].count, 4);

    // One byte further, the record would overrun the buffer by one byte, and decodeDesign throws;
    // a start beyond the end throws as well.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)decodeDesign(ships, lastFitting + 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)decodeDesign(ships, ships.size() + 10));
}

QTEST_GUILESS_MAIN(DesignDisplayTest)
#include "tst_design_display.moc"
