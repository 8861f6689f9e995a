/*
 * Checks the drawn artwork behind every item, symbol and icon name. Each name must report its
 * design size and exist, unknown names must paint nothing, and every picture must draw visibly
 * with several colours at 32 and 96 pixels. Further tests render pictures and measure them with
 * probe helpers: step energy tells pictures drawn at size from blocky or blurred upscales, a
 * device-pixel-ratio render is compared for high-resolution screens, sampled pixels are checked
 * against each answer symbol's dot layout, and hue shares are checked for items whose colours are
 * repainted.
 */
#include "ArtworkNames.h"
#include "PictureProbe.h"

#include "assets/artwork/Artwork.h"

#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// Every name of the three lists in list order; the data functions below make one row per name, or
// two per name at two sizes.
QStringList allNames() { return itemNames + symbolNames + iconNames; }

// A colour as a teacher would name it on a symbol.
QString colourName(QRgb pixel)
{
    // Thresholds are tried in order, so (200, 40, 40) is red and (40, 60, 200) is blue, while a
    // pixel matching none, such as mid grey (128, 128, 128), is other.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r < 70 && g < 70 && b < 70)
        return "black";
    if (r > 225 && g > 225 && b > 225)
        return "white";
    if (r > 170 && g < 90 && b < 90)
        return "red";
    if (b > 170 && r < 110 && g < 130)
        return "blue";
    return "other";
}

}  // namespace

class ArtworkPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasItsNaturalSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Items and icons are 32 x 32 except the two wide pictures, which get their own rows below
        // so each name appears once.
        for (const QString &name : itemNames + iconNames)
            if (name != "clownfish" && name != "caterpillar")
                QTest::newRow(qPrintable(name)) << name << QSize(32, 32);
        QTest::newRow("clownfish is wide") << "clownfish" << QSize(41, 32);
        QTest::newRow("caterpillar is wide") << "caterpillar" << QSize(41, 32);
        for (const QString &name : symbolNames)
            QTest::newRow(qPrintable(name)) << name << QSize(83, 80);
    }
    void everyPictureHasItsNaturalSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // artworkSize returns an optional, so comparing against an engaged one also fails when the
        // name is unknown.
        QCOMPARE(assets::artworkSize(name), std::optional<QSize>(size));
        QVERIFY(assets::exists(name));
    }

    void unknownNamesAreRefused()
    {
        QImage image = transparentCanvas({32, 32});
        QPainter painter(&image);
        QVERIFY(!assets::paintArtwork(painter, QRectF(0, 0, 32, 32), u"no_such_picture"));
        QVERIFY(!assets::artworkSize(u"no_such_picture"));
        // Names are matched exactly: the capitalised form of a known name is refused.
        QVERIFY(!assets::artworkSize(u"Panda"));
        QVERIFY(!assets::paintArtwork(painter, QRectF(0, 0, 32, 32), u""));
        painter.end();
        // Both refused paint calls must leave the transparent canvas untouched.
        QVERIFY(!hasVisiblePixels(image));
    }

    void everyPictureDrawsAtSmallAndLargeSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        for (const QString &name : allNames()) {
            QTest::newRow(qPrintable(name + " 32")) << name << 32;
            QTest::newRow(qPrintable(name + " 96")) << name << 96;
        }
    }
    void everyPictureDrawsAtSmallAndLargeSize()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        const QImage image = rendered(name, QSize(side, side));
        QVERIFY(hasVisiblePixels(image));
        QVERIFY(hasSeveralColours(image));
    }

    // A picture shown large must be drawn at that size, not blown up from a
    // small bitmap: neither blocky (steps only every third pixel) nor
    // blurred (soft steps, little step energy).
    void largePicturesAreDrawnAtTheirOwnSize_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void largePicturesAreDrawnAtTheirOwnSize()
    {
        QFETCH(QString, name);
        const QImage large = rendered(name, {96, 96});
        // The predicate picks which x positions count, one column in three for acrossBlocks; a
        // picture blown up threefold from 32 pixels would put its steps on that one column in
        // three and leave withinBlocks far below the 0.6 bound.
        const double withinBlocks = stepEnergy(large, [](int x) { return x % 3 != 2; });
        const double acrossBlocks = stepEnergy(large, [](int x) { return x % 3 == 2; });
        QVERIFY2(withinBlocks > 0.6 * acrossBlocks, "steps fall on a 3-pixel grid");

        // The reference is the same picture drawn at 32 and smoothly scaled to 96, the blur that
        // the large render must beat by half again in step energy.
        const QImage blownUp = rendered(name, {32, 32}).scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(stepEnergy(large) > 1.5 * stepEnergy(blownUp), "as soft as a 32-pixel picture blown up");
    }

    // On a screen of two device pixels per pixel, a 32 x 32 picture gets all
    // 64 x 64 device pixels' worth of detail.
    void picturesUseTheDevicePixelsOfHighResolutionScreens_data() { largePicturesAreDrawnAtTheirOwnSize_data(); }
    void picturesUseTheDevicePixelsOfHighResolutionScreens()
    {
        QFETCH(QString, name);
        QImage sharp = transparentCanvas({64, 64});
        // With a ratio of 2 the painter works in 32 x 32 logical units over 64 x 64 device pixels;
        // the ratio is set back to 1 before comparing so the image lines up pixel for pixel with a
        // plain 64 x 64 render, and a mean difference under 3 counts as the same detail.
        sharp.setDevicePixelRatio(2);
        QPainter painter(&sharp);
        assets::paint(painter, QRectF(0, 0, 32, 32), name);
        painter.end();
        sharp.setDevicePixelRatio(1);
        QVERIFY(meanDifference(sharp, rendered(name, {64, 64})) < 3.0);
    }

    void symbolsPutTheirDotsWhereTheTableSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("place");  // in the 83 x 80 design grid
        QTest::addColumn<QString>("colour");
        // Sample points in design units: the middles of the red and blue rings and two spots near
        // the top corners.
        const QPointF redMiddle(23, 48), blueMiddle(60, 48), aboveLeft(8, 13), aboveRight(75, 13);
        QTest::newRow("outside both: red middle empty") << "outside_both_symbol" << redMiddle << "white";
        QTest::newRow("outside both: blue middle empty") << "outside_both_symbol" << blueMiddle << "white";
        QTest::newRow("outside both: dot above left") << "outside_both_symbol" << aboveLeft << "black";
        QTest::newRow("outside both: dot above right") << "outside_both_symbol" << aboveRight << "black";
        QTest::newRow("outside both: red ring") << "outside_both_symbol" << QPointF(7, 48) << "red";
        QTest::newRow("outside both: blue ring") << "outside_both_symbol" << QPointF(76, 48) << "blue";
        QTest::newRow("inside red: dot in red") << "inside_red_symbol" << redMiddle << "black";
        QTest::newRow("inside red: none above left") << "inside_red_symbol" << aboveLeft << "white";
        QTest::newRow("inside red: blue middle empty") << "inside_red_symbol" << blueMiddle << "white";
        QTest::newRow("inside red: dot above right") << "inside_red_symbol" << aboveRight << "black";
        QTest::newRow("inside blue: dot in blue") << "inside_blue_symbol" << blueMiddle << "black";
        QTest::newRow("inside blue: red middle empty") << "inside_blue_symbol" << redMiddle << "white";
        QTest::newRow("inside blue: dot above left") << "inside_blue_symbol" << aboveLeft << "black";
        QTest::newRow("inside blue: none above right") << "inside_blue_symbol" << aboveRight << "white";
        QTest::newRow("inside both: dot in red") << "inside_both_symbol" << redMiddle << "black";
        QTest::newRow("inside both: dot in blue") << "inside_both_symbol" << blueMiddle << "black";
        QTest::newRow("inside both: none above left") << "inside_both_symbol" << aboveLeft << "white";
        QTest::newRow("inside both: none above right") << "inside_both_symbol" << aboveRight << "white";
        QTest::newRow("inside: dot in the middle") << "inside_symbol" << QPointF(41.5, 41) << "black";
        QTest::newRow("inside: none upper right") << "inside_symbol" << QPointF(72, 12) << "white";
        QTest::newRow("outside: middle empty") << "outside_symbol" << QPointF(36, 46) << "white";
        QTest::newRow("outside: dot upper right") << "outside_symbol" << QPointF(72, 12) << "black";
    }
    void symbolsPutTheirDotsWhereTheTableSays()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, place);
        QFETCH(QString, colour);
        // Each point is checked at design size and doubled, where redMiddle (23, 48) becomes (46,
        // 96), so the dots must scale with the picture.
        for (int scale : {1, 2}) {
            const QImage image = rendered(name, QSize(83, 80) * scale);
            QCOMPARE(colourName(image.pixel((place * scale).toPoint())), colour);
        }
    }

    // Emoji whose stock colours differ from the wanted ones are repainted.
    void itemsShowTheirWantedColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hueFrom");
        QTest::addColumn<int>("hueTo");
        QTest::addColumn<double>("minShare");
        // A range whose start is above its end, such as 340 to 12, is the band around red that
        // crosses 0 degrees; minShare is the least share hueShare must report.
        QTest::newRow("red horse is red") << "red_horse" << 340 << 12 << 0.7;
        QTest::newRow("butterfly is blue") << "butterfly" << 195 << 245 << 0.7;
        QTest::newRow("green butterfly is green") << "green_butterfly" << 90 << 150 << 0.35;
        QTest::newRow("green butterfly is also red") << "green_butterfly" << 340 << 12 << 0.2;
        QTest::newRow("dinosaur is turquoise") << "dinosaur" << 160 << 190 << 0.7;
        QTest::newRow("turquoise dinosaur too") << "turquoise_dinosaur" << 160 << 190 << 0.7;
        QTest::newRow("yellow fish is yellow") << "yellow_fish" << 40 << 65 << 0.4;
        QTest::newRow("yellow fish has blue fins") << "yellow_fish" << 190 << 240 << 0.1;
        QTest::newRow("insect is teal") << "insect" << 165 << 195 << 0.6;
        QTest::newRow("crab is red") << "crab" << 0 << 25 << 0.6;
        QTest::newRow("clownfish are orange-red") << "clownfish" << 0 << 25 << 0.6;
        QTest::newRow("one balloon is green") << "balloons" << 100 << 150 << 0.4;
        QTest::newRow("the boy's shirt is red") << "waving_boy" << 340 << 12 << 0.25;
    }
    void itemsShowTheirWantedColours()
    {
        QFETCH(QString, name);
        QFETCH(int, hueFrom);
        QFETCH(int, hueTo);
        QFETCH(double, minShare);
        const double share = hueShare(rendered(name, {64, 64}), hueFrom, hueTo);
        QVERIFY2(share >= minShare, qPrintable(QString("share %1").arg(share)));
    }

    // Asking for the whole 0 to 360 range and expecting exactly 0.0 means no pixel of the rendered
    // cat may count as having a hue.
    void greyCatHasNoColour() { QCOMPARE(hueShare(rendered("grey_cat", {64, 64}), 0, 360), 0.0); }
};

QTEST_MAIN(ArtworkPicturesTest)
#include "ArtworkPicturesTest.moc"
