/*
 * Checks the program's built-in pictures. Each picture must have its expected size and no alpha
 * channel, must have a texture of more than 200 distinct colours, and must come back as the same
 * cached pixmap on a second call. Both backgrounds must stay dark enough that light-yellow
 * captions keep a contrast ratio of at least 4.5 against the mean and 2.5 against the brightest
 * pixel. The icon must offer 16- and 32-pixel sizes, each with 7 to 16 colours and a transparent
 * top-right pixel.
 */
#include "Pictures.h"

#include <QSet>
#include <QTest>

#include <cmath>

namespace {

// Walks every pixel and counts distinct QRgb values, alpha included.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Turns an 8-bit sRGB channel into linear light. For example, 128 gives 0.502, and ((0.502 +
// 0.055) / 1.055)^2.4 is about 0.216.
double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(QColor colour)
{
    // sRGB weights for the three channels: white gives 1 and black gives 0.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizeAndTexture_data();
    void picturesHaveTheirSizeAndTexture();
    void backgroundsKeepLightTextReadable_data();
    void backgroundsKeepLightTextReadable();
    void iconIsAMatchInSixteenColours();
};

void PicturesTest::picturesHaveTheirSizeAndTexture_data()
{
    QTest::addColumn<QPixmap>("picture");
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
    QVERIFY(distinctColours(picture.toImage()) > 200);
    // Equal cache keys show that the second call returned the same pixmap data instead of drawing
    // it again.
    QCOMPARE(again.cacheKey(), picture.cacheKey());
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
    // Light yellow (255, 255, 192) works out to about 0.966. The two checks then need a mean of at
    // most about 0.176 and a brightest pixel of at most about 0.356.
    const double lightYellow = relativeLuminance(QColor(255, 255, 192));
    QVERIFY2((lightYellow + 0.05) / (mean + 0.05) >= 4.5, qPrintable(QString::number(mean)));
    QVERIFY2((lightYellow + 0.05) / (brightest + 0.05) >= 2.5, qPrintable(QString::number(brightest)));
}

void PicturesTest::iconIsAMatchInSixteenColours()
{
    const QIcon icon = pictures::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    for (const int side : {16, 32}) {
        const QImage image = icon.pixmap(side, side).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        const int colours = distinctColours(image);
        QVERIFY2(colours > 6 && colours <= 16, qPrintable(QString::number(colours)));
        // The top-right corner of each size must be fully transparent.
        QCOMPARE(image.pixelColor(side - 1, 0).alpha(), 0);
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
