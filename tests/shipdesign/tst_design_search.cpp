#include "DesignBytes.h"
#include "DesignSearch.h"

#include <QTest>

using namespace shipdesign;

class DesignSearchTest : public QObject {
    Q_OBJECT

private slots:
    void findDesign_data();
    void findDesign();
};

namespace {

using Planted = QMap<int, QByteArray>;  // offset -> text

QByteArray shipsWith(const Planted& planted)
{
    std::string ships = designbytes::filledShips(0);
    for (auto it = planted.cbegin(); it != planted.cend(); ++it)
        designbytes::plantText(ships, static_cast<std::size_t>(it.key()), it.value().toStdString());
    return QByteArray::fromStdString(ships);
}

constexpr int Length = static_cast<int>(savedgame::ShipsLength);
constexpr int NotFound = -1;

}  // namespace

void DesignSearchTest::findDesign_data()
{
    QTest::addColumn<QByteArray>("ships");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("start");  // 1-based
    QTest::addColumn<int>("expected");

    QTest::newRow("first bytes") << shipsWith({{0, "Scout"}}) << QByteArray("Scout") << 1 << 0;
    QTest::newRow("AB in AAB") << shipsWith({{0, "AAB"}}) << QByteArray("AB") << 1 << 1;
    QTest::newRow("Scout in SScout") << shipsWith({{10, "SScout"}}) << QByteArray("Scout") << 1 << 11;
    QTest::newRow("start of a longer name") << shipsWith({{300, "Scout II"}}) << QByteArray("Scout") << 1 << 300;
    QTest::newRow("first of two") << shipsWith({{300, "Scout"}, {700, "Scout"}}) << QByteArray("Scout") << 1 << 300;
    QTest::newRow("other letter case") << shipsWith({{300, "Scout"}}) << QByteArray("scout") << 1 << NotFound;
    QTest::newRow("upper case") << shipsWith({{300, "Scout"}}) << QByteArray("SCOUT") << 1 << NotFound;
    QTest::newRow("bytes above 127") << shipsWith({{300, "Sc\xF6ut"}}) << QByteArray("Sc\xF6ut") << 1 << 300;
    QTest::newRow("ends on the last byte")
        << shipsWith({{Length - 5, "Scout"}}) << QByteArray("Scout") << 1 << Length - 5;
    QTest::newRow("runs past the last byte")
        << shipsWith({{Length - 3, "Sco"}}) << QByteArray("Scout") << 1 << NotFound;

    // The next design is looked for from record offset 95 of the one shown (start = pos + 96).
    QTest::newRow("50 bytes after is skipped")
        << shipsWith({{300, "Scout"}, {350, "Scout"}}) << QByteArray("Scout") << 300 + 96 << NotFound;
    QTest::newRow("94 bytes after is skipped")
        << shipsWith({{300, "Scout"}, {394, "Scout"}}) << QByteArray("Scout") << 300 + 96 << NotFound;
    QTest::newRow("95 bytes after is found")
        << shipsWith({{300, "Scout"}, {350, "Scout"}, {395, "Scout"}}) << QByteArray("Scout") << 300 + 96 << 395;
    QTest::newRow("start on the occurrence")
        << shipsWith({{Length - 5, "Scout"}}) << QByteArray("Scout") << Length - 4 << Length - 5;
    QTest::newRow("start one past the occurrence")
        << shipsWith({{Length - 5, "Scout"}}) << QByteArray("Scout") << Length - 3 << NotFound;
    QTest::newRow("name longer than what is left")
        << shipsWith({{Length - 5, "Scout"}}) << QByteArray("cout") << Length - 2 << NotFound;
    QTest::newRow("start beyond the data") << shipsWith({}) << QByteArray("\0\0", 2) << Length + 5 << NotFound;
    QTest::newRow("empty name") << shipsWith({}) << QByteArray() << 1 << NotFound;
}

void DesignSearchTest::findDesign()
{
    QFETCH(QByteArray, ships);
    QFETCH(QByteArray, name);
    QFETCH(int, start);
    QFETCH(int, expected);

    const std::optional<std::size_t> found = FindDesign(
        std::string_view(ships.constData(), static_cast<std::size_t>(ships.size())),
        std::string_view(name.constData(), static_cast<std::size_t>(name.size())), static_cast<std::size_t>(start));
    QCOMPARE(found ? static_cast<int>(*found) : NotFound, expected);
}

QTEST_GUILESS_MAIN(DesignSearchTest)
#include "tst_design_search.moc"
