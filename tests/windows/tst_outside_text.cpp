#include "DesignValues.h"
#include "DialogAnswers.h"
#include "Edit1Window.h"
#include "ShownText.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using editor::Control;

namespace {

const QString Filter = QStringLiteral("Saved Games (*.GAM)|*.GAM");

struct MessageShown {
    QString title;
    QString text;
};

// Reads the message box as it shows, then closes it with its OK button.
DialogAnswers::Answer readMessage(MessageShown& shown)
{
    return [&shown](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shown = {box->windowTitle(), shownText(label->text(), label->textFormat())};
        box->button(QMessageBox::Ok)->click();
    };
}

}  // namespace

// Paths, file names and the system's messages come from outside: every label, tip and box
// shows exactly the characters they hold, never what Qt would make of them as rich text
// (where a picture's path would have it read a named pipe or /dev/zero).
class OutsideTextTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownExactlyAsItIs_data();
    void shownExactlyAsItIs();
    void openDialogOffersNoDeleting();

private:
    std::unique_ptr<Edit1Window> window;
    QTemporaryDir games;
};

void OutsideTextTest::init()
{
    window = std::make_unique<Edit1Window>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void OutsideTextTest::cleanup()
{
    window.reset();
}

void OutsideTextTest::shownExactlyAsItIs_data()
{
    QTest::addColumn<QString>("name");  // a folder's or file's name
    QTest::newRow("a picture") << QStringLiteral("<img src=file:%2Fnowhere%2Fpicture.png>");
    QTest::newRow("bold") << QStringLiteral("<b>bold</b>");
    QTest::newRow("an escaped bracket") << QStringLiteral("&lt;b&gt;");
    QTest::newRow("an ampersand") << QStringLiteral("Tom &amp; Jerry");
    QTest::newRow("places to fill") << QStringLiteral("%1 and %2");
    QTest::newRow("blanks") << QStringLiteral(" two  blanks ");
    QTest::newRow("a line break, then markup") << QStringLiteral("two\nlines <i>x</i>");
    QTest::newRow("markup after a line break first") << QStringLiteral("\n<font color=red>x</font>");
}

void OutsideTextTest::shownExactlyAsItIs()
{
    QFETCH(QString, name);
    const QString path = QStringLiteral("/games/") + name + QStringLiteral("/SAVE1.GAM");

    // The file line and its tip, and every other label the handlers write.
    window->operations().setCaption(Control::Label7, path);
    const auto* fileLine = window->findChild<QLabel*>(QStringLiteral("Label7"));
    QCOMPARE(shownText(fileLine->toolTip()), path);
    QCOMPARE(shownText(fileLine->text(), fileLine->textFormat()), fileLine->text());
    for (const editor::DesignValue& design : editor::designValues()) {
        const auto* label = qobject_cast<const QLabel*>(window->control(design.control));
        if (!label || design.control == Control::Label7)
            continue;
        window->operations().setCaption(design.control, name);
        QVERIFY2(shownText(label->text(), label->textFormat()) == name, editor::controlName(design.control));
    }

    // A message box, which Qt would read as rich text by its first line alone.
    MessageShown message;
    DialogAnswers messageAnswer({readMessage(message)});
    window->operations().messageBox(name, QStringLiteral("Title"));
    QCOMPARE(message.text, name);

    // The Open dialog's warning for a typed name that names nothing.
    if (name.contains(QLatin1Char('\n')))
        return;  // the name box takes one line
    QVERIFY(games.isValid());
    const QString typed = name + QStringLiteral(".GAM");
    MessageShown warning;
    DialogAnswers openAnswers({
        [&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            files->setDirectory(games.path());
            auto* nameBox = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            nameBox->setText(typed);
            QTest::keyClick(nameBox, Qt::Key_Return);
        },
        readMessage(warning),
        [](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); },
    });
    QCOMPARE(window->operations().openDialog(Filter, 1), QString());
    QCOMPARE(openAnswers.given, 3u);
    QCOMPARE(warning.title, QStringLiteral("Open"));
    // A slash in the name makes a folder of what comes before it.
    const QString fileName = typed.mid(typed.lastIndexOf(QLatin1Char('/')) + 1);
    QCOMPARE(warning.text,
             fileName + QStringLiteral("\nFile not found.\nPlease verify the correct file name was given."));
}

// Qt's question before deleting a file would show its name as rich text; the dialog is for
// choosing a game and changes no file.
void OutsideTextTest::openDialogOffersNoDeleting()
{
    QVERIFY(games.isValid());
    const QString name = QStringLiteral("<i>x.GAM");
    QFile file(games.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    bool listed = false;
    DialogAnswers answers({
        [&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            files->setDirectory(games.path());
            // The Delete key is bound in the detailed view.
            files->setViewMode(QFileDialog::Detail);
            auto* view = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            QModelIndex item;
            listed = QTest::qWaitFor([&] {
                const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                                   Qt::DisplayRole, name, 1, Qt::MatchExactly);
                item = found.value(0);
                return item.isValid();
            });
            view->setCurrentIndex(item);
            QTest::keyClick(view, Qt::Key_Delete);
            files->reject();
        },
        [](QWidget* dialog) { qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::No)->click(); },
    });
    QCOMPARE(window->operations().openDialog(Filter, 1), QString());
    QVERIFY(listed);
    QCOMPARE(answers.given, 1u);
    QVERIFY(file.exists());
}

QTEST_MAIN(OutsideTextTest)
#include "tst_outside_text.moc"
