#include "DesignBytes.h"
#include "WeaponCount.h"

#include <QTest>

using namespace shipdesign;
using designbytes::Changes;
using designbytes::firstDifference;
using designbytes::withChanges;

class WeaponCountTest : public QObject {
    Q_OBJECT

private slots:
    void readWeaponCount_data();
    void readWeaponCount();
    void applyWeaponCount_data();
    void applyWeaponCount();
    void applyWeaponCountRefusals();
};

namespace {

constexpr int Nothing = -1;
constexpr std::size_t ShipPos = 777;

}  // namespace

void WeaponCountTest::readWeaponCount_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("expected");

    QTest::newRow("5") << QByteArray("5") << 5;
    QTest::newRow("150") << QByteArray("150") << 99;
    QTest::newRow("99.4") << QByteArray("99.4") << 99;
    QTest::newRow("99.6") << QByteArray("99.6") << 99;
    QTest::newRow("0.6") << QByteArray("0.6") << 1;
    QTest::newRow("0") << QByteArray("0") << 1;
    QTest::newRow("-4") << QByteArray("-4") << 1;
    QTest::newRow("+5") << QByteArray("+5") << 5;
    QTest::newRow("a word") << QByteArray("many") << 1;
    QTest::newRow("2.5 to even") << QByteArray("2.5") << 2;
    QTest::newRow("3.5 to even") << QByteArray("3.5") << 4;
    QTest::newRow("98.5 to even") << QByteArray("98.5") << 98;
    QTest::newRow("2.50001 above half") << QByteArray("2.50001") << 3;
    QTest::newRow("7.2") << QByteArray("7.2") << 7;
    QTest::newRow("7.") << QByteArray("7.") << 7;
    QTest::newRow(".9") << QByteArray(".9") << 1;
    QTest::newRow("12 ships") << QByteArray("12 ships") << 12;
    QTest::newRow("2,5") << QByteArray("2,5") << 2;
    QTest::newRow("leading blanks") << QByteArray(" \t 6") << 6;
    QTest::newRow("1e999 stops at e") << QByteArray("1e999") << 1;
    QTest::newRow("hundreds of digits") << QByteArray(400, '9') << 99;
    QTest::newRow("leading zeros") << QByteArray(300, '0') + "42" << 42;
    QTest::newRow("long fraction") << "0." + QByteArray(300, '0') + "1" << 1;
    QTest::newRow("long tie breaker") << "4.5" + QByteArray(300, '0') + "1" << 5;
    QTest::newRow("empty") << QByteArray() << Nothing;
    QTest::newRow("blanks") << QByteArray("   ") << Nothing;
}

void WeaponCountTest::readWeaponCount()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, expected);

    const std::optional<int> count =
        shipdesign::readWeaponCount(std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())));
    QCOMPARE(count.value_or(Nothing), expected);
}

void WeaponCountTest::applyWeaponCount_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("count");
    QTest::addColumn<Changes>("changes");

    QTest::newRow("slot 1, 1") << 1 << 1 << Changes{{30, 1}, {31, 1}};
    QTest::newRow("slot 3, 5") << 3 << 5 << Changes{{46, 5}, {47, 5}};
    QTest::newRow("slot 8, 99") << 8 << 99 << Changes{{86, 99}, {87, 99}};
}

void WeaponCountTest::applyWeaponCount()
{
    QFETCH(int, slot);
    QFETCH(int, count);
    QFETCH(Changes, changes);

    std::string ships = designbytes::filledShips();
    const std::string before = ships;
    shipdesign::applyWeaponCount(ships, ShipPos, slot, count);
    QCOMPARE(firstDifference(ships, withChanges(before, ShipPos, changes)), qsizetype(-1));
}

// Nothing is written when the record does not fit or the slot or count has no place.
void WeaponCountTest::applyWeaponCountRefusals()
{
    std::string ships = designbytes::filledShips();
    const std::string before = ships;
    const std::size_t oneByteShort = ships.size() - RecordSpan + 1;

    QVERIFY_THROWS_EXCEPTION(std::out_of_range, shipdesign::applyWeaponCount(ships, oneByteShort, 1, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, shipdesign::applyWeaponCount(ships, ships.size() + 1, 1, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, shipdesign::applyWeaponCount(ships, ShipPos, 9, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, shipdesign::applyWeaponCount(ships, ShipPos, 1, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, shipdesign::applyWeaponCount(ships, ShipPos, 1, 100));
    QCOMPARE(firstDifference(ships, before), qsizetype(-1));
}

QTEST_GUILESS_MAIN(WeaponCountTest)
#include "tst_weapon_count.moc"
