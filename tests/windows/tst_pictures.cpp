/*
 * Checks the program's compiled-in pictures with Qt Test. Each data function builds rows from the
 * picture accessors, the drawing functions and the embedded pixel arrays, and the matching test
 * function fetches each row and compares it. initTestCase releases the splash pictures first, so
 * every later row reads the pictures back after that release. The rows check that the embedded
 * bytes equal a fresh drawing, that shown pixmaps point at the embedded bits, picture size and
 * texture, background brightness against a light-yellow caption colour, and the icon's colour
 * count and transparent corner.
 */
#include "EmbeddedPictures.h"
#include "PictureDrawing.h"
#include "Pictures.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Counts unique QRgb values, and alpha is part of each value, so two pixels with the same RGB but
// different alpha count as two colours.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Converts an 8-bit sRGB channel to linear light with the sRGB curve. For example, 10 gives
// 0.0392, which is under 0.04045, so the result is 0.0392 / 12.92 ≈ 0.00304; 255 gives 1.0.
double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by the Rec. 709 luminance coefficients, so white gives 1.0 and black
// 0.0; these feed the WCAG contrast ratios below.
double relativeLuminance(QColor colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compiledInPicturesAreTheDrawings_data();
    void compiledInPicturesAreTheDrawings();
    void shownPicturesAreTheCompiledInPixels_data();
    void shownPicturesAreTheCompiledInPixels();
    void picturesHaveTheirSizeAndTexture_data();
    void picturesHaveTheirSizeAndTexture();
    void backgroundsKeepLightTextReadable_data();
    void backgroundsKeepLightTextReadable();
    void iconIsAMatchInSixteenColours();
};

// The program lets the splash's pages go once the splash is gone; every picture must still
// read back whole afterwards, so all the checks below run after that.
void PicturesTest::initTestCase()
{
    pictures::releaseSplashPictures();
}

// The generator ran at build time; drawing again here must give the same bytes, or the
// program shows stale or nondeterministic pictures.
void PicturesTest::compiledInPicturesAreTheDrawings_data()
{
    QTest::addColumn<QImage>("compiledIn");
    QTest::addColumn<QImage>("drawn");
    // Row i pairs drawings[i] with embeddedpictures::all[i], so both lists must hold the same
    // pictures in the same order.
    const auto& drawings = picturedrawing::pictures();
    for (std::size_t i = 0; i < drawings.size(); ++i)
        QTest::newRow(drawings[i].name) << embeddedpictures::all[i]->image() << drawings[i].draw();
}

void PicturesTest::compiledInPicturesAreTheDrawings()
{
    QFETCH(QImage, compiledIn);
    QFETCH(QImage, drawn);
    QCOMPARE(compiledIn.format(), drawn.format());
    QCOMPARE(compiledIn.size(), drawn.size());
    // Equal format, size and stride mean equal byte counts, so the range compare below stays
    // inside compiledIn's buffer.
    QCOMPARE(compiledIn.bytesPerLine(), drawn.bytesPerLine());
    // Compares every byte, row padding included, so any padding must also come out the same on
    // each drawing.
    QVERIFY(std::equal(drawn.constBits(), drawn.constBits() + drawn.sizeInBytes(), compiledIn.constBits()));
}

// What the windows show points straight at the compiled-in pixels: nothing converted or
// copied to the heap at start-up.
void PicturesTest::shownPicturesAreTheCompiledInPixels_data()
{
    QTest::addColumn<QPixmap>("shown");
    QTest::addColumn<const void*>("compiledIn");
    const QIcon icon = pictures::programIcon();
    QTest::newRow("editor background") << pictures::editorBackground()
                                       << static_cast<const void*>(embeddedpictures::editorBackground.bits);
    QTest::newRow("splash background") << pictures::splashBackground()
                                       << static_cast<const void*>(embeddedpictures::splashBackground.bits);
    QTest::newRow("logo") << pictures::logo() << static_cast<const void*>(embeddedpictures::logo.bits);
    QTest::newRow("icon 16") << icon.pixmap(16, 16) << static_cast<const void*>(embeddedpictures::match16.bits);
    QTest::newRow("icon 32") << icon.pixmap(32, 32) << static_cast<const void*>(embeddedpictures::match32.bits);
}

void PicturesTest::shownPicturesAreTheCompiledInPixels()
{
    QFETCH(QPixmap, shown);
    QFETCH(const void*, compiledIn);
    // Checks pointer identity: any conversion or heap copy of the embedded pixels would give
    // another address and fail.
    QCOMPARE(static_cast<const void*>(shown.toImage().constBits()), compiledIn);
}

void PicturesTest::picturesHaveTheirSizeAndTexture_data()
{
    QTest::addColumn<QPixmap>("picture");
    // Fetches the same picture twice; the last check needs both calls to share one pixel buffer
    // rather than make a new copy each time.
    QTest::addColumn<QPixmap>("again");
    QTest::addColumn<QSize>("size");
    QTest::newRow("editor background") << pictures::editorBackground() << pictures::editorBackground()
                                       << QSize(438, 443);
    QTest::newRow("splash background") << pictures::splashBackground() << pictures::splashBackground()
                                       << QSize(361, 261);
    QTest::newRow("logo") << pictures::logo() << pictures::logo() << QSize(293, 109);
}

void PicturesTest::picturesHaveTheirSizeAndTexture()
{
    QFETCH(QPixmap, picture);
    QFETCH(QPixmap, again);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
    QVERIFY(!picture.hasAlphaChannel());
    // More than 200 distinct colours tells a textured picture apart from a flat fill or a
    // few-colour drawing.
    QVERIFY(distinctColours(picture.toImage()) > 200);
    QCOMPARE(again.toImage().constBits(), picture.toImage().constBits());
}

void PicturesTest::backgroundsKeepLightTextReadable_data()
{
    QTest::addColumn<QPixmap>("background");
    QTest::newRow("editor") << pictures::editorBackground();
    QTest::newRow("splash") << pictures::splashBackground();
}

// White and light-yellow captions lie on these backgrounds with nothing behind them.
void PicturesTest::backgroundsKeepLightTextReadable()
{
    QFETCH(QPixmap, background);
    const QImage image = background.toImage();
    double sum = 0.0;
    double brightest = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double luminance = relativeLuminance(image.pixelColor(x, y));
            sum += luminance;
            brightest = std::max(brightest, luminance);
        }
    }
    const double mean = sum / (image.width() * image.height());
    const double lightYellow = relativeLuminance(QColor(255, 255, 192));
    // Both checks use the WCAG contrast ratio (L1 + 0.05) / (L2 + 0.05). Light yellow's luminance
    // is about 0.966, so a ratio of 4.5 against the mean allows a mean of at most about 0.176. A
    // ratio of 2.5 against the brightest pixel allows that pixel at most about 0.356.
    QVERIFY2((lightYellow + 0.05) / (mean + 0.05) >= 4.5, qPrintable(QString::number(mean)));
    QVERIFY2((lightYellow + 0.05) / (brightest + 0.05) >= 2.5, qPrintable(QString::number(brightest)));
}

void PicturesTest::iconIsAMatchInSixteenColours()
{
    const QIcon icon = pictures::programIcon();
    // availableSizes lists the sizes the icon holds, so both 16 and 32 must be present rather than
    // produced by scaling.
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    for (const int side : {16, 32}) {
        const QImage image = icon.pixmap(side, side).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        const int colours = distinctColours(image);
        // Needs more than 6 colours, which rules out a near-blank or two-tone image, and at most
        // 16. Transparent pixels count toward the total as well.
        QVERIFY2(colours > 6 && colours <= 16, qPrintable(QString::number(colours)));
        // The top-right corner must be fully transparent, so the icon is not a filled square.
        QCOMPARE(image.pixelColor(side - 1, 0).alpha(), 0);
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
