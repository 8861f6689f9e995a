/*
 * Checks the bitmap cursors built from artwork. pointerCursor(name, ratio) must give a pixmap of
 * 32x32 logical pixels, scaled by the device pixel ratio, with a fixed hot spot on a drawn pixel.
 * cursor() follows the application's own screen ratio and falls back to the standard arrow for
 * pictures that are not pointers, while artworkCursor gives none for them.
 */
#include "assets/artwork/PointerCursors.h"
#include "assets/Pictures.h"
#include "assets/artwork/Artwork.h"

#include <QGuiApplication>
#include <QTest>

using namespace zorbatel;

class PointerCursorsTest : public QObject {
    Q_OBJECT

private slots:
    void pointersHaveTheirSizeAndHotSpot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("hotSpot");
        // Each pointer is checked at ratio 1 and 2, so the 32x32 logical pixmap must hold 32x32
        // and then 64x64 device pixels.
        for (qreal ratio : {1.0, 2.0}) {
            const QString screen = ratio == 1 ? " on a plain screen" : " on a double-density screen";
            // The arrow acts from (3, 1) near its top-left tip, while the plane and the clef act
            // from the centre (16, 16) of their 32x32 box.
            QTest::newRow(qPrintable("arrow" + screen)) << "pointer_arrow" << ratio << QPoint(3, 1);
            QTest::newRow(qPrintable("plane" + screen)) << "pointer_plane" << ratio << QPoint(16, 16);
            QTest::newRow(qPrintable("clef" + screen)) << "treble_clef" << ratio << QPoint(16, 16);
        }
    }
    void pointersHaveTheirSizeAndHotSpot()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, hotSpot);
        const std::optional<QCursor> cursor = assets::pointerCursor(name, ratio);
        QVERIFY(cursor);
        QCOMPARE(cursor->shape(), Qt::BitmapCursor);
        QCOMPARE(cursor->hotSpot(), hotSpot);
        const QPixmap pixmap = cursor->pixmap();
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(pixmap.size(), QSize(32, 32) * ratio);
        // Something is drawn right where the pointer acts.
        const QImage image = pixmap.toImage();
        // The hot spot is in logical pixels; multiplying it by the ratio gives the device pixel,
        // e.g. (16, 16) at ratio 2 reads pixel (32, 32) of the 64x64 image.
        QVERIFY(qAlpha(image.pixel(hotSpot * ratio)) > 0);
    }

    void theArrowPointsWithItsTip()
    {
        const QImage image = assets::pointerCursor(u"pointer_arrow", 1)->pixmap().toImage();
        // The pixels just above and to the left of the hot spot (3, 1) must be clear, so the tip
        // itself is the drawn point nearest the corner.
        for (const QPoint beyondTip : {QPoint(3, 0), QPoint(1, 1), QPoint(0, 0)})
            QCOMPARE(qAlpha(image.pixel(beyondTip)), 0);
    }

    void publicPointerFollowsTheScreen()
    {
        const QCursor cursor = assets::cursor(u"pointer_arrow");
        QCOMPARE(cursor.hotSpot(), QPoint(3, 1));
        QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
        // The pixmap's ratio is compared with qGuiApp's own ratio, so the test passes on a screen
        // of any density.
        QCOMPARE(cursor.pixmap().devicePixelRatio(), qGuiApp->devicePixelRatio());
    }

    void picturesThatAreNoPointersGiveNone()
    {
        QVERIFY(!assets::artworkCursor(u"panda"));
        QVERIFY(!assets::artworkCursor(u"no_such_pointer"));
        // For a name with no pointer, cursor() gives the standard arrow shape instead of failing.
        QCOMPARE(assets::cursor(u"panda").shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(PointerCursorsTest)
#include "PointerCursorsTest.moc"
