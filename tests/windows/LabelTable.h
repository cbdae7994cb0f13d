/*
 * Shared checks for window tests that describe labels in a table. addColumns declares nine
 * columns. verifyLabel, called from a test function whose data used those columns, looks up the
 * label named by the row's data tag and compares each column with it. It then checks that the
 * whole text fits inside the label's contents box. Row tags must therefore be the labels' object
 * names.
 */
#pragma once

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// One row per label of a window, tagged with the label's object name, and the checks of a row.
namespace labeltable {

inline void addColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("backColour");  // invalid: transparent
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<bool>("centred");
}

inline void verifyLabel(const QWidget& window)
{
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(QColor, backColour);
    QFETCH(bool, bordered);
    QFETCH(bool, centred);

    // The current row's data tag doubles as the label's object name.
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(label->font().pointSizeF(), pointSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), textColour);
    // An invalid back colour in the row means the label must not fill its background.
    QCOMPARE(label->autoFillBackground(), backColour.isValid());
    if (backColour.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), backColour);
    QCOMPARE(label->frameWidth(), bordered ? 1 : 0);
    // Only the horizontal part of the alignment is compared; the vertical part is left free.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    // Every line shows: the last baseline lies inside the box, and no word is wider than it.
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font());
    // The text is laid out with the label's own alignment and word wrap. Taking the descent off
    // the height gives the last baseline's depth, which must fit inside the box.
    const QRect needed = metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= box.width() && needed.height() - metrics.descent() <= box.height(),
             qPrintable(QStringLiteral("needs %1 x %2 in %3 x %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(box.width())
                            .arg(box.height())));
}

}  // namespace labeltable
