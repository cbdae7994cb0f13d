#include "DesignBytes.h"
#include "DesignEdits.h"

#include <QTest>

using namespace shipdesign;
using designbytes::Changes;
using designbytes::firstDifference;
using designbytes::plant;
using designbytes::toQString;
using designbytes::withChanges;

Q_DECLARE_METATYPE(shipdesign::Component)
Q_DECLARE_METATYPE(shipdesign::DeviceListChange)

class DesignEditsTest : public QObject {
    Q_OBJECT

private slots:
    void weaponChoice_data();
    void weaponChoice();
    void componentChoice_data();
    void componentChoice();
    void deviceChoice_data();
    void deviceChoice();
    void recordTooNearTheEnd_data();
    void recordTooNearTheEnd();
    void choicesOutsideTheLists();
};

namespace {

constexpr std::size_t ShipPos = 4321;

// Offsets that belong to the game: no edit may change them.
void verifyGameBytesKept(const std::string& before, const std::string& after)
{
    std::vector<RecordOffset> kept{ShipName, ShipType, 17, 20};
    for (int slot = 1; slot <= WeaponSlotCount; ++slot)
        kept.push_back(weaponSlotStart(slot) + 1);
    for (const RecordOffset offset : kept)
        QVERIFY2(before[ShipPos + offset] == after[ShipPos + offset], qPrintable(QString("offset %1").arg(offset)));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

std::string shipsWithDevices(const QByteArray& devices)
{
    std::string ships = designbytes::filledShips();
    for (qsizetype i = 0; i < devices.size(); ++i)
        plant(ships, ShipPos, ShipDevices + static_cast<RecordOffset>(i), static_cast<Byte>(devices[i]));
    return ships;
}

}  // namespace

void DesignEditsTest::weaponChoice_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("countSetToOne");
    QTest::addColumn<Changes>("changes");

    QTest::newRow("slot 3 empty, Mass Driver")
        << 3 << 0 << 0 << "Mass Driver" << true
        << Changes{{44, 1}, {46, 1}, {47, 1}, {48, 1}, {49, 138}, {50, 0}, {51, 0}};
    QTest::newRow("slot 1 holding 7, Tractor Beam")
        << 1 << 38 << 7 << "Tractor Beam" << false << Changes{{28, 39}, {32, 16}, {33, 0}, {34, 0}, {35, 0}};
    QTest::newRow("slot 5 holding 2, Nuclear Missle")
        << 5 << 13 << 2 << "Nuclear Missle" << false << Changes{{60, 14}, {64, 16}, {65, 0}, {66, 62}, {67, 5}};
    QTest::newRow("slot 8 empty, Plasma Torpedo")
        << 8 << 19 << 0 << "Plasma Torpedo" << true
        << Changes{{84, 20}, {86, 1}, {87, 1}, {88, 16}, {89, 32}, {90, 69}, {91, 0}};
}

void DesignEditsTest::weaponChoice()
{
    QFETCH(int, slot);
    QFETCH(int, position);
    QFETCH(int, countBefore);
    QFETCH(QString, name);
    QFETCH(bool, countSetToOne);
    QFETCH(Changes, changes);

    std::string ships = designbytes::filledShips();
    plant(ships, ShipPos, weaponSlotStart(slot) + WeaponSlot::WpnQty, static_cast<Byte>(countBefore));
    const std::string before = ships;

    const WeaponChoice choice = applyWeaponChoice(ships, ShipPos, slot, position);

    QCOMPARE(toQString(choice.name), name);
    QCOMPARE(choice.countSetToOne, countSetToOne);
    QCOMPARE(firstDifference(ships, withChanges(before, ShipPos, changes)), qsizetype(-1));
    verifyGameBytesKept(before, ships);
}

void DesignEditsTest::componentChoice_data()
{
    QTest::addColumn<Component>("component");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("offset");

    QTest::newRow("computer None") << Component::Computer << 0 << "None" << 21;
    QTest::newRow("computer +125") << Component::Computer << 5 << "+125 Beam Attack" << 21;
    QTest::newRow("drive 1 Parsec") << Component::Drive << 0 << "1 Parsec" << 19;
    QTest::newRow("drive 3 Parsecs") << Component::Drive << 2 << "3 Parsecs" << 19;
    QTest::newRow("armor Zortrium") << Component::Armor << 3 << "Zortrium 4x" << 22;
    QTest::newRow("armor Xentronium") << Component::Armor << 6 << "Xentronium 10x" << 22;
    QTest::newRow("shield Class X") << Component::Shield << 5 << "Class X 50x" << 18;
}

void DesignEditsTest::componentChoice()
{
    QFETCH(Component, component);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(int, offset);

    std::string ships = designbytes::filledShips();
    const std::string before = ships;

    QCOMPARE(toQString(applyComponentChoice(ships, ShipPos, component, position)), shown);
    QCOMPARE(firstDifference(ships, withChanges(before, ShipPos, {{offset, position}})), qsizetype(-1));
    verifyGameBytesKept(before, ships);
}

void DesignEditsTest::deviceChoice_data()
{
    QTest::addColumn<QByteArray>("before");  // b0 to b4
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("alreadyListed");
    QTest::addColumn<DeviceListChange>("listChange");
    QTest::addColumn<QByteArray>("after");

    const auto append = DeviceListChange::Append;
    const auto none = DeviceListChange::None;
    const auto clear = DeviceListChange::Clear;
    const QByteArray zero = bytes({0, 0, 0, 0, 0});

    QTest::newRow("Battle Pods") << zero << QStringList{} << "" << 4 << 0 << append << bytes({16, 0, 0, 0, 0});
    QTest::newRow("Battle Pods listed") << bytes({16, 0, 0, 0, 0}) << QStringList{"Battle Pods"} << "" << 4 << 1 << none
                                        << bytes({16, 0, 0, 0, 0});
    QTest::newRow("listed twice, counted twice")
        << bytes({16, 0, 0, 0, 0}) << QStringList{"Battle Pods", "ECM Jammer", "Battle Pods"} << "" << 4 << 2 << none
        << bytes({16, 0, 0, 0, 0});
    QTest::newRow("listed in other case")
        << bytes({16, 0, 0, 0, 0}) << QStringList{"battle pods"} << "" << 4 << 0 << append << bytes({16, 0, 0, 0, 0});
    QTest::newRow("ECM Jammer") << zero << QStringList{} << "" << 9 << 0 << append << bytes({0, 2, 0, 0, 0});
    QTest::newRow("Wide Area Jammer") << zero << QStringList{} << "" << 38 << 0 << append << bytes({0, 0, 0, 0, 64});
    QTest::newRow("other bits kept") << bytes({5, 7, 9, 11, 128}) << QStringList{} << "" << 38 << 0 << append
                                     << bytes({5, 7, 9, 11, 192});
    QTest::newRow("set bit not listed") << bytes({16, 0, 0, 0, 0}) << QStringList{} << "" << 4 << 0 << append
                                        << bytes({16, 0, 0, 0, 0});

    QTest::newRow("Marzipol, b0 4, Battle Pods")
        << bytes({4, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 4 << 0 << append << bytes({21, 0, 0, 0, 0});
    QTest::newRow("Marzipol, b0 4, Achilles")
        << bytes({4, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 1 << 0 << append << bytes({7, 0, 0, 0, 0});
    QTest::newRow("Marzipol, b0 4, ECM Jammer")
        << bytes({4, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 9 << 0 << append << bytes({5, 2, 0, 0, 0});
    QTest::newRow("Marzipol, b0 254") << bytes({254, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 9 << 0 << append
                                      << bytes({255, 2, 0, 0, 0});
    QTest::newRow("Marzipol, b0 2") << bytes({2, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 4 << 0 << append
                                    << bytes({18, 0, 0, 0, 0});
    QTest::newRow("Marzipol, b0 0") << zero << QStringList{} << "Marzipol" << 4 << 0 << append
                                    << bytes({16, 0, 0, 0, 0});
    QTest::newRow("Marzipol, b0 5") << bytes({5, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 4 << 0 << append
                                    << bytes({21, 0, 0, 0, 0});
    QTest::newRow("marzipol") << bytes({4, 0, 0, 0, 0}) << QStringList{} << "marzipol" << 4 << 0 << append
                              << bytes({20, 0, 0, 0, 0});
    QTest::newRow("blank before") << bytes({4, 0, 0, 0, 0}) << QStringList{} << " Marzipol" << 4 << 0 << append
                                  << bytes({20, 0, 0, 0, 0});
    QTest::newRow("blank after") << bytes({4, 0, 0, 0, 0}) << QStringList{} << "Marzipol " << 4 << 0 << append
                                 << bytes({20, 0, 0, 0, 0});
    QTest::newRow("Marzipol, already listed") << bytes({4, 0, 0, 0, 0}) << QStringList{"Battle Pods"} << "Marzipol" << 4
                                              << 1 << none << bytes({4, 0, 0, 0, 0});

    QTest::newRow("None listed among others")
        << bytes({3, 2, 0, 0, 128}) << QStringList{"Achilles Targeting Unit", "None", "ECM Jammer"} << "" << 0 << 1
        << clear << zero;
    QTest::newRow("None not listed") << bytes({16, 0, 4, 0, 128}) << QStringList{"Battle Pods"} << "" << 0 << 0 << clear
                                     << zero;
    QTest::newRow("None with Marzipol") << bytes({4, 0, 0, 0, 0}) << QStringList{} << "Marzipol" << 0 << 0 << clear
                                        << zero;
}

void DesignEditsTest::deviceChoice()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, listed);
    QFETCH(QString, keyWord);
    QFETCH(int, bit);
    QFETCH(int, alreadyListed);
    QFETCH(DeviceListChange, listChange);
    QFETCH(QByteArray, after);

    std::string ships = shipsWithDevices(before);
    std::vector<std::string> listedDevices;
    for (const QString& item : listed)
        listedDevices.push_back(item.toStdString());
    const std::string word = keyWord.toStdString();

    const DeviceChoice choice = applyDeviceChoice(ships, ShipPos, bit, listedDevices, word);

    QCOMPARE(choice.alreadyListed, alreadyListed);
    QCOMPARE(choice.listChange, listChange);
    if (listChange == DeviceListChange::Append)
        QCOMPARE(toQString(choice.name), toQString(deviceName(bit)));
    QCOMPARE(firstDifference(ships, shipsWithDevices(after)), qsizetype(-1));
}

void DesignEditsTest::recordTooNearTheEnd_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<std::size_t>("shipPos");

    const std::size_t oneByteShort = savedgame::ShipsLength - RecordSpan + 1;
    for (int edit = 0; edit < 3; ++edit) {
        const QByteArray label = QByteArray("edit ") + QByteArray::number(edit);
        QTest::newRow(label + ", one byte short") << edit << oneByteShort;
        QTest::newRow(label + ", beyond the data") << edit << savedgame::ShipsLength + 50;
    }
}

// The whole record must fit, even for an edit whose own bytes would.
void DesignEditsTest::recordTooNearTheEnd()
{
    QFETCH(int, edit);
    QFETCH(std::size_t, shipPos);

    std::string ships = designbytes::filledShips();
    const std::string before = ships;
    switch (edit) {
    case 0:
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyWeaponChoice(ships, shipPos, 1, 0));
        break;
    case 1:
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyComponentChoice(ships, shipPos, Component::Shield, 1));
        break;
    default:
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyDeviceChoice(ships, shipPos, 4, {}, "Marzipol"));
        break;
    }
    QCOMPARE(firstDifference(ships, before), qsizetype(-1));
}

void DesignEditsTest::choicesOutsideTheLists()
{
    std::string ships = designbytes::filledShips();
    const std::string before = ships;

    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyWeaponChoice(ships, ShipPos, 1, 39));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyWeaponChoice(ships, ShipPos, 1, -1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyWeaponChoice(ships, ShipPos, 0, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyWeaponChoice(ships, ShipPos, 9, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyComponentChoice(ships, ShipPos, Component::Computer, 6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyComponentChoice(ships, ShipPos, Component::Drive, 7));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyDeviceChoice(ships, ShipPos, 39, {}, ""));
    QCOMPARE(firstDifference(ships, before), qsizetype(-1));
}

QTEST_GUILESS_MAIN(DesignEditsTest)
#include "tst_design_edits.moc"
