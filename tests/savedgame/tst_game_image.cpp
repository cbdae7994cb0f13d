/*
 * Tests how a game file splits into four pieces and saves back. The head is 109120 bytes, the
 * credits 4 and the ships 97000, and the tail is whatever follows offset 206124, possibly nothing.
 * Each test writes a file into a temporary directory, loads it with loadGameImage, may edit it
 * with the byte helpers and writes it with writeGameImage. A saved file must be the loaded bytes
 * in piece order followed by CR LF. A failed load must report its problem and leave all four
 * pieces empty.
 */
#include "Credits.h"
#include "GameFiles.h"
#include "GameImage.h"
#include "GameLoad.h"
#include "GameSave.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>

using namespace savedgame;

namespace {

QByteArray joinedPieces(const GameImage& image)
{
    // The pieces joined in file order, which must reproduce the loaded file byte for byte.
    return QByteArray::fromStdString(image.GameHead + image.GameCredits + image.GameShips + image.GameTail);
}

}  // namespace

class GameImageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void piecesStartAtTheirFileOffsets();
    void savedFileIsTheLoadedFileFollowedByLineEnd_data();
    void savedFileIsTheLoadedFileFollowedByLineEnd();
    void editsReachTheirFileOffsets();
    void accessOutsideAPieceThrows();
    void failedLoadLeavesAllPiecesEmpty_data();
    void failedLoadLeavesAllPiecesEmpty();

private:
    [[nodiscard]] QString pathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

void GameImageTest::initTestCase()
{
    QVERIFY(dir_.isValid());
}

void GameImageTest::piecesStartAtTheirFileOffsets()
{
    // 206125 bytes, the fixed pieces plus one tail byte. The markers sit on both sides of each
    // boundary: 109119/109120, 109123/109124 and 206123/206124. A boundary off by one would put a
    // marker in the wrong piece or at the wrong offset.
    QByteArray bytes(206124 + 1, '\0');
    const std::array<std::pair<qsizetype, char>, 6> markers{{
        {109119, '\x11'},
        {109120, '\x22'},
        {109123, '\x33'},
        {109124, '\x44'},
        {206123, '\x55'},
        {206124, '\x66'},
    }};
    for (const auto& [offset, marker] : markers)
        bytes[offset] = marker;
    QVERIFY(gamefiles::writeFile(pathOf("markers.gam"), bytes));

    const LoadResult loaded = loadGameImage(pathOf("markers.gam"));
    QCOMPARE(loaded.problem, LoadProblem::None);
    const GameImage& image = loaded.image;
    QCOMPARE(image.GameHead.size(), std::size_t(109120));
    QCOMPARE(image.GameCredits.size(), std::size_t(4));
    QCOMPARE(image.GameShips.size(), std::size_t(97000));
    QCOMPARE(image.GameTail.size(), std::size_t(1));
    QCOMPARE(byteAt(image.GameHead, 109119), Byte(0x11));
    QCOMPARE(byteAt(image.GameCredits, 0), Byte(0x22));
    QCOMPARE(byteAt(image.GameCredits, 3), Byte(0x33));
    QCOMPARE(byteAt(image.GameShips, 0), Byte(0x44));
    QCOMPARE(byteAt(image.GameShips, 96999), Byte(0x55));
    QCOMPARE(byteAt(image.GameTail, 0), Byte(0x66));
}

void GameImageTest::savedFileIsTheLoadedFileFollowedByLineEnd_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qsizetype>("tailLength");

    // 206124 is exactly the three fixed pieces, so the tail is empty. Counting bytes make any
    // shifted byte show up.
    QTest::newRow("fixed pieces only") << gamefiles::countingBytes(206124) << qsizetype(0);
    QTest::newRow("one tail byte") << gamefiles::countingBytes(206125) << qsizetype(1);
    QTest::newRow("long tail") << gamefiles::countingBytes(206124 + 70000) << qsizetype(70000);
    // The last two of 40 tail bytes are replaced with CR LF. The save must still add another pair
    // rather than treat the file as already ended.
    QByteArray endingInLineEnd = gamefiles::countingBytes(206124 + 40);
    endingInLineEnd.chop(2);
    endingInLineEnd += "\r\n";
    QTest::newRow("already ends in CR LF") << endingInLineEnd << qsizetype(40);
}

void GameImageTest::savedFileIsTheLoadedFileFollowedByLineEnd()
{
    QFETCH(QByteArray, input);
    QFETCH(qsizetype, tailLength);
    QVERIFY(gamefiles::writeFile(pathOf("in.gam"), input));

    const LoadResult loaded = loadGameImage(pathOf("in.gam"));
    QCOMPARE(loaded.problem, LoadProblem::None);
    QCOMPARE(qsizetype(loaded.image.GameTail.size()), tailLength);
    QCOMPARE(joinedPieces(loaded.image), input);

    const SaveResult result = writeGameImage(loaded.image, pathOf("out.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));
    const QByteArray output = gamefiles::readFile(pathOf("out.gam"));
    // Two more bytes, for the appended CR LF.
    QCOMPARE(output.size(), input.size() + 2);
    QCOMPARE(output, input + "\r\n");
}

void GameImageTest::editsReachTheirFileOffsets()
{
    const QByteArray input = gamefiles::countingBytes(206124 + 10);
    QVERIFY(gamefiles::writeFile(pathOf("edited.gam"), input));
    LoadResult loaded = loadGameImage(pathOf("edited.gam"));
    QCOMPARE(loaded.problem, LoadProblem::None);
    GameImage& image = loaded.image;

    // Each piece is edited at its edges. In file offsets, head 0 is 0, credits start at 109120,
    // ships 0 is 109124, ships 96999 is 206123 and tail 9 is 206124 + 9 = 206133.
    setByte(image.GameHead, 0, 0x7E);
    QVERIFY(applyCreditAmount(image.GameCredits, 4));
    setByte(image.GameShips, 0, 0xAB);
    setByte(image.GameShips, 96999, 0xCD);
    setByte(image.GameTail, 9, 0xEF);
    QCOMPARE(image.GameHead.size(), std::size_t(109120));
    QCOMPARE(image.GameCredits.size(), std::size_t(4));
    QCOMPARE(image.GameShips.size(), std::size_t(97000));
    QCOMPARE(image.GameTail.size(), std::size_t(10));

    QByteArray expected = input;
    expected[0] = '\x7E';
    // Row 4 is 80000 = 0x013880, so 128, 56 and 1 go to 109120 to 109122. Byte 109123 keeps its
    // counting value.
    expected[109120] = char(128);
    expected[109121] = char(56);
    expected[109122] = char(1);
    expected[109124] = '\xAB';
    expected[206123] = '\xCD';
    expected[206133] = '\xEF';
    expected += "\r\n";

    const SaveResult result = writeGameImage(image, pathOf("edited-out.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));
    QCOMPARE(gamefiles::readFile(pathOf("edited-out.gam")), expected);
}

void GameImageTest::accessOutsideAPieceThrows()
{
    std::string piece("\x01\x02\x03\xFF", 4);
    QCOMPARE(byteAt(piece, 3), Byte(255));
    // One past the end of a four-byte piece throws, as does size_t(-1), the largest index. The
    // final compare shows that no failed write changed the piece.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)byteAt(piece, 4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, setByte(piece, 4, 0x99));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, setByte(piece, std::size_t(-1), 0x99));
    QCOMPARE(piece, std::string("\x01\x02\x03\xFF", 4));
}

void GameImageTest::failedLoadLeavesAllPiecesEmpty_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<LoadProblem>("problem");
    QTest::addColumn<qint64>("fileSize");

    QTest::newRow("missing path") << pathOf("absent.gam") << LoadProblem::CannotOpen << qint64(0);
    // The folder and the pipe are made while the rows are built, so they exist when their rows
    // run.
    QVERIFY(QDir(dir_.path()).mkdir("folder.gam"));
    QTest::newRow("a directory") << pathOf("folder.gam") << LoadProblem::NotAFile << qint64(0);
    QCOMPARE(::mkfifo(QFile::encodeName(pathOf("pipe.gam")).constData(), 0600), 0);
    // A pipe and /dev/zero must both be rejected as NotAFile with size 0. That means the load has
    // to reject them by type before it reads any byte.
    QTest::newRow("a named pipe, which would block the open")
        << pathOf("pipe.gam") << LoadProblem::NotAFile << qint64(0);
    QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero") << LoadProblem::NotAFile << qint64(0);
    QVERIFY(gamefiles::writeFile(pathOf("empty.gam"), QByteArray()));
    QTest::newRow("empty file") << pathOf("empty.gam") << LoadProblem::TooShort << qint64(0);
    QVERIFY(gamefiles::writeFile(pathOf("short.gam"), gamefiles::countingBytes(206123)));
    // One byte under the 206124 fixed bytes is TooShort, and the real size of 206123 is still
    // reported.
    QTest::newRow("one byte short") << pathOf("short.gam") << LoadProblem::TooShort << qint64(206123);
}

void GameImageTest::failedLoadLeavesAllPiecesEmpty()
{
    QFETCH(QString, path);
    QFETCH(LoadProblem, problem);
    QFETCH(qint64, fileSize);

    const LoadResult loaded = loadGameImage(path);
    QCOMPARE(loaded.problem, problem);
    QCOMPARE(loaded.fileSize, fileSize);
    // Only a file that cannot be opened must carry a system reason.
    if (problem == LoadProblem::CannotOpen)
        QVERIFY(!loaded.systemReason.isEmpty());
    QVERIFY(loaded.image.GameHead.empty());
    QVERIFY(loaded.image.GameCredits.empty());
    QVERIFY(loaded.image.GameShips.empty());
    QVERIFY(loaded.image.GameTail.empty());
}

QTEST_GUILESS_MAIN(GameImageTest)
#include "tst_game_image.moc"
