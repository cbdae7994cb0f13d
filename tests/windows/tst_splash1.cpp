/*
 * Drives the Splash1 window directly with Qt Test. Each test builds a Splash1 with a callback that
 * stands for opening the editor, then calls Form_Load and Timer1_Timer by hand. It checks the
 * count label, the timer, visibility and how many times the callback ran. The callback's bool
 * result decides whether the splash stays visible after the last tick. Other tests check that the
 * frame is centred, the painted background, the logo label, and each label's text, geometry, font
 * and colours against rows built through labeltable.
 */
#include "LabelTable.h"
#include "Pictures.h"
#include "Splash1.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {
// Caption colour shared by three of the five label rows.
const QColor White(255, 255, 255);
}

class Splash1Test : public QObject {
    Q_OBJECT

private slots:
    void countsDownAndOpensTheEditorOnTheSixthTick_data();
    void countsDownAndOpensTheEditorOnTheSixthTick();
    void timerTicksOnceASecondFromCreation();
    void formLoadCentresTheWindowAndSetsTheCount();
    void closingDuringTheCountdownNeverOpensTheEditor();
    void windowDrawsItsPictureOverItsColour();
    void labelsMatchTheirTable_data();
    void labelsMatchTheirTable();
    void logoShowsAtNaturalSizeInsideItsBorder();
};

void Splash1Test::countsDownAndOpensTheEditorOnTheSixthTick_data()
{
    QTest::addColumn<bool>("editorOpened");
    QTest::newRow("game loaded") << true;
    QTest::newRow("program ended") << false;
}

void Splash1Test::countsDownAndOpensTheEditorOnTheSixthTick()
{
    QFETCH(bool, editorOpened);
    // Set after construction, because the callback is made before splash exists; the callback only
    // runs on a tick, by which time observed has been set.
    Splash1* observed = nullptr;
    int calls = 0;
    bool shownWhileOpening = false;
    bool tickingWhileOpening = true;
    QString countWhileOpening;
    // Records the window's state at the moment the editor opens: whether it is visible, whether
    // the timer is running and what the count label shows.
    Splash1 splash([&] {
        ++calls;
        shownWhileOpening = observed->isVisible();
        tickingWhileOpening = observed->Timer1().isActive();
        countWhileOpening = observed->findChild<QLabel*>(QStringLiteral("Label4"))->text();
        return editorOpened;
    });
    observed = &splash;
    const auto* count = splash.findChild<QLabel*>(QStringLiteral("Label4"));
    // Form_Load sets the count to 5 before any tick, so six ticks take it from 5 down to -1.
    splash.Form_Load();
    splash.show();

    // Each tick shows the lowered count. Only the sixth tick, which reaches -1, calls the
    // callback, once, and stops the timer.
    const QStringList captions{"4", "3", "2", "1", "0", "-1"};
    for (int tick = 0; tick < captions.size(); ++tick) {
        splash.Timer1_Timer();
        QCOMPARE(count->text(), captions[tick]);
        const bool last = tick == captions.size() - 1;
        QCOMPARE(calls, last ? 1 : 0);
        QCOMPARE(splash.Timer1().isActive(), !last);
    }
    QCOMPARE(splash.SplashCount(), -1);
    QVERIFY(shownWhileOpening);
    QVERIFY(!tickingWhileOpening);
    QCOMPARE(countWhileOpening, QStringLiteral("-1"));
    // With the callback returning true the splash is hidden; with false it stays showing.
    QCOMPARE(splash.isVisible(), !editorOpened);
}

void Splash1Test::timerTicksOnceASecondFromCreation()
{
    Splash1 splash([] { return true; });
    QVERIFY(splash.Timer1().isActive());
    // The timer is already active straight after construction, before Form_Load or show.
    QCOMPARE(splash.Timer1().interval(), 1000);

    splash.Form_Load();
    // Emitting timeout through the meta-object shows the signal reaches Timer1_Timer, which takes
    // the count from 5 to 4.
    QVERIFY(QMetaObject::invokeMethod(&splash.Timer1(), "timeout"));
    QCOMPARE(splash.SplashCount(), 4);
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("4"));
}

void Splash1Test::formLoadCentresTheWindowAndSetsTheCount()
{
    Splash1 splash([] { return true; });
    // After construction SplashCount is still 0 while the label already reads 5; Form_Load then
    // sets the count to match.
    QCOMPARE(splash.SplashCount(), 0);
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("5"));

    splash.Form_Load();
    QCOMPARE(splash.SplashCount(), 5);
    const QRect screen = splash.screen()->geometry();
    const QRect frame = splash.frameGeometry();
    // Centring uses integer halving of the spare space. For example, a 1920-wide screen and a
    // 361-wide frame give left = (1920 - 361) / 2 = 779.
    QCOMPARE(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

void Splash1Test::closingDuringTheCountdownNeverOpensTheEditor()
{
    int calls = 0;
    Splash1 splash([&calls] {
        ++calls;
        return true;
    });
    splash.Form_Load();
    splash.show();
    splash.Timer1_Timer();
    splash.Timer1_Timer();

    // Closing after two ticks must stop the timer, so no later tick can reach the sixth one and
    // call the callback.
    QVERIFY(splash.close());
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1().isActive());
    QCOMPARE(calls, 0);
}

void Splash1Test::windowDrawsItsPictureOverItsColour()
{
    Splash1 splash([] { return true; });
    QCOMPARE(splash.windowTitle(), QStringLiteral("Vorlund! for Master of Orion II"));
    QCOMPARE(splash.size(), QSize(357, 253));
    QVERIFY(!splash.windowIcon().isNull());

    // Grown past its 357×253 size, so (390, 290) lies beyond the 361×261 picture and shows the
    // window's own colour.
    splash.resize(400, 300);
    const QImage drawn = splash.grab().toImage();
    const QImage picture = pictures::splashBackground().toImage();
    QCOMPARE(drawn.pixelColor(2, 2), picture.pixelColor(2, 2));
    QCOMPARE(drawn.pixelColor(356, 252), picture.pixelColor(356, 252));
    QCOMPARE(drawn.pixelColor(390, 290), QColor(128, 64, 0));
}

void Splash1Test::labelsMatchTheirTable_data()
{
    // Each row gives, in labeltable's column order, the text, geometry, font family and size, a
    // flag, the text colour, a second colour and two more flags. The second colour is left invalid
    // on every row except Label1.
    labeltable::addColumns();
    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("Author1") << "Quenmarrow" << QRect(16, 8, 329, 17) << sans << 12.0 << true << QColor(255, 255, 0)
                             << QColor() << false << true;
    QTest::newRow("Label2") << "Presents" << QRect(136, 32, 89, 17) << sans << 8.25 << false << White << QColor()
                            << false << true;
    QTest::newRow("Label3") << "for" << QRect(168, 176, 33, 17) << sans << 9.75 << true << White << QColor() << false
                            << true;
    QTest::newRow("Label1") << "Master of Orion II" << QRect(72, 200, 217, 33) << QStringLiteral("Comic Neue") << 15.75
                            << false << QColor(255, 255, 128) << QColor(192, 64, 0) << true << true;
    QTest::newRow("Label4") << "5" << QRect(320, 208, 25, 33) << sans << 13.5 << true << White << QColor() << false
                            << false;
}

void Splash1Test::labelsMatchTheirTable()
{
    const Splash1 splash([] { return true; });
    // Row names match the splash's child object names, such as Label4.
    labeltable::verifyLabel(splash);
}

void Splash1Test::logoShowsAtNaturalSizeInsideItsBorder()
{
    const Splash1 splash([] { return true; });
    const auto* image = splash.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    // The label's geometry is 4 pixels wider and taller than the 293×109 logo, and its contents
    // rect equals the logo's size. So the logo shows at natural size inside a frame 4 pixels wider
    // and taller in total.
    QCOMPARE(image->geometry(), QRect(32, 56, 297, 113));
    QCOMPARE(image->pixmap().size(), QSize(293, 109));
    QCOMPARE(image->contentsRect().size(), QSize(293, 109));
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(Splash1Test)
#include "tst_splash1.moc"
