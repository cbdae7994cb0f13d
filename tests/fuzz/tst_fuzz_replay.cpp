/*
 * Replays the committed corpus files of both fuzz targets as a Qt test. corporaArePresent fails
 * when a target's folder holds no files. replaysInput gets one data row per file, named by target
 * and file name, and carries the target's index into targets(). A broken rule aborts the whole
 * process, so one failing input stops every later row.
 */
#include "EditorCase.h"
#include "LoadSaveCase.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every committed input of both fuzz targets, the crashes once found among them, runs
// again in the ordinary build: a broken rule aborts the test.
class FuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void corporaArePresent_data();
    void corporaArePresent();
    void replaysInput_data();
    void replaysInput();

private:
    [[nodiscard]] static QFileInfoList corpusFiles(const QString& target);
};

namespace {

using Case = void (*)(const std::uint8_t*, std::size_t);

const QList<QPair<QString, Case>>& targets()
{
    static const QList<QPair<QString, Case>> list = {
        {QStringLiteral("editor"), &fuzzing::runEditorCase},
        {QStringLiteral("load_save"), &fuzzing::runLoadSaveCase},
    };
    return list;
}

}  // namespace

QFileInfoList FuzzReplay::corpusFiles(const QString& target)
{
    // FUZZ_CORPUS_DIR is a string literal joined to the target name. Only files are listed, sorted
    // by name so the rows keep a stable order.
    return QDir(QStringLiteral(FUZZ_CORPUS_DIR "/") + target).entryInfoList(QDir::Files, QDir::Name);
}

void FuzzReplay::corporaArePresent_data()
{
    QTest::addColumn<QString>("target");
    for (const auto& [target, run] : targets())
        QTest::newRow(qPrintable(target)) << target;
}

void FuzzReplay::corporaArePresent()
{
    QFETCH(QString, target);
    QVERIFY2(!corpusFiles(target).isEmpty(), qPrintable(target + QStringLiteral(" has no committed inputs")));
}

void FuzzReplay::replaysInput_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("target");
    // Each row stores the target's index, and replaysInput uses it to pick the function.
    for (int i = 0; i < targets().size(); ++i) {
        for (const QFileInfo& file : corpusFiles(targets()[i].first))
            QTest::newRow(qPrintable(targets()[i].first + QLatin1Char('/') + file.fileName())) << file.filePath() << i;
    }
}

void FuzzReplay::replaysInput()
{
    QFETCH(QString, path);
    QFETCH(int, target);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    // Passes the whole file, of any length including zero, as one fuzz input.
    targets()[target].second(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()));
}

QTEST_GUILESS_MAIN(FuzzReplay)
#include "tst_fuzz_replay.moc"
