/*
 * Tests the credit helpers on four-byte credit pieces. decodeCredits reads the first three bytes
 * least significant first and ignores the fourth. Each of the nine CreditAmounts rows carries its
 * text and value, and applyCreditAmount writes exactly that row's three bytes. Positions outside 0
 * to 8 return false and leave the piece as it was.
 */
#include "Credits.h"

#include <QTest>

#include <string>

using namespace savedgame;

class CreditsTest : public QObject {
    Q_OBJECT

private slots:
    void decodesLittleEndianFromTheFirstThreeBytes_data();
    void decodesLittleEndianFromTheFirstThreeBytes();
    void amountRowWritesItsThreeBytes_data();
    void amountRowWritesItsThreeBytes();
    void positionOutsideTheListWritesNothing_data();
    void positionOutsideTheListWritesNothing();
};

void CreditsTest::decodesLittleEndianFromTheFirstThreeBytes_data()
{
    QTest::addColumn<QByteArray>("credits");
    QTest::addColumn<std::uint32_t>("value");

    QTest::newRow("zero") << QByteArray("\x00\x00\x00\x00", 4) << std::uint32_t(0);
    // 0xFFFFFF = 16777215, the most that three bytes hold.
    QTest::newRow("largest") << QByteArray("\xFF\xFF\xFF\x00", 4) << std::uint32_t(16777215);
    // 0x10 + 0x27 * 256 = 16 + 9984 = 10000, with the 0xFF fourth byte not counted.
    QTest::newRow("fourth byte ignored") << QByteArray("\x10\x27\x00\xFF", 4) << std::uint32_t(10000);
    QTest::newRow("least significant first") << QByteArray("\x01\x02\x03\x04", 4) << std::uint32_t(0x030201);
}

void CreditsTest::decodesLittleEndianFromTheFirstThreeBytes()
{
    QFETCH(QByteArray, credits);
    QFETCH(std::uint32_t, value);
    QCOMPARE(decodeCredits(credits.toStdString()), value);
}

void CreditsTest::amountRowWritesItsThreeBytes_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::uint32_t>("value");

    // The amounts double from 5,000. For example, row 4 is 80000 = 0x013880, stored low byte first
    // as 80 38 01.
    QTest::newRow("0") << 0 << "5,000" << QByteArray("\x88\x13\x00", 3) << std::uint32_t(5000);
    QTest::newRow("1") << 1 << "10,000" << QByteArray("\x10\x27\x00", 3) << std::uint32_t(10000);
    QTest::newRow("2") << 2 << "20,000" << QByteArray("\x20\x4E\x00", 3) << std::uint32_t(20000);
    QTest::newRow("3") << 3 << "40,000" << QByteArray("\x40\x9C\x00", 3) << std::uint32_t(40000);
    QTest::newRow("4") << 4 << "80,000" << QByteArray("\x80\x38\x01", 3) << std::uint32_t(80000);
    QTest::newRow("5") << 5 << "160,000" << QByteArray("\x00\x71\x02", 3) << std::uint32_t(160000);
    QTest::newRow("6") << 6 << "320,000" << QByteArray("\x00\xE2\x04", 3) << std::uint32_t(320000);
    QTest::newRow("7") << 7 << "640,000" << QByteArray("\x00\xC4\x09", 3) << std::uint32_t(640000);
    QTest::newRow("8") << 8 << "1,280,000" << QByteArray("\x00\x88\x13", 3) << std::uint32_t(1280000);
}

void CreditsTest::amountRowWritesItsThreeBytes()
{
    QFETCH(int, k);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(std::uint32_t, value);

    const CreditAmount& row = CreditAmounts[static_cast<std::size_t>(k)];
    QCOMPARE(QString::fromLatin1(row.text), text);
    QCOMPARE(row.value, value);

    // The filler bytes differ from every row's bytes. The surviving 0xA4 shows that only three
    // bytes are written.
    std::string credits("\xA1\xA2\xA3\xA4", 4);
    QVERIFY(applyCreditAmount(credits, k));
    QCOMPARE(credits, bytes.toStdString() + '\xA4');
    QCOMPARE(decodeCredits(credits), value);
}

void CreditsTest::positionOutsideTheListWritesNothing_data()
{
    QTest::addColumn<int>("k");

    QTest::newRow("no selection") << -1;
    // 9 is one past the nine rows 0 to 8.
    QTest::newRow("one past the last row") << 9;
}

void CreditsTest::positionOutsideTheListWritesNothing()
{
    QFETCH(int, k);
    std::string credits("\xA1\xA2\xA3\xA4", 4);
    QVERIFY(!applyCreditAmount(credits, k));
    QCOMPARE(credits, std::string("\xA1\xA2\xA3\xA4", 4));
}

QTEST_GUILESS_MAIN(CreditsTest)
#include "tst_credits.moc"
