#include "FuzzCase.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every committed fuzz input, the crashes once found among them, runs through the editor
// again in the ordinary build: a broken rule aborts the test.
class FuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void corpusIsPresent();
    void replaysInput_data();
    void replaysInput();

private:
    [[nodiscard]] static QFileInfoList corpusFiles();
};

QFileInfoList FuzzReplay::corpusFiles()
{
    return QDir(QStringLiteral(FUZZ_CORPUS_DIR)).entryInfoList(QDir::Files, QDir::Name);
}

void FuzzReplay::corpusIsPresent()
{
    QVERIFY2(!corpusFiles().isEmpty(), FUZZ_CORPUS_DIR " holds no inputs");
}

void FuzzReplay::replaysInput_data()
{
    QTest::addColumn<QString>("path");
    for (const QFileInfo& file : corpusFiles())
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

void FuzzReplay::replaysInput()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    fuzzing::runEditorCase(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
}

QTEST_GUILESS_MAIN(FuzzReplay)
#include "tst_fuzz_replay.moc"
