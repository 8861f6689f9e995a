/*
 * Checks the ten curve drawings (red_blue_curves1 to 5 and curve1 to 5), both as geometry from
 * drawingCurves and as pixels from paintDrawing. The geometry checks cover size, colour, how many
 * curves a drawing has, that each is one closed line that never crosses itself, that turns of a
 * line keep apart, and how the red and blue curves meet. The pixel checks show that painting uses
 * the same geometry, that line width grows with the target, and that an unknown name paints
 * nothing. Helpers paint onto a green background so that any pixel the drawing leaves alone stays
 * visible.
 */
#include "assets/drawings/Drawings.h"
#include "assets/drawings/DrawingCurves.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTest>

using namespace zorbatel;

namespace {

QImage painted(const QString &name, QSize size)
{
    // Green differs from the white that drawings paint, so untouched pixels can be told apart.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 0));
    QPainter painter(&image);
    assets::paintDrawing(painter, QRectF(QPointF(0, 0), size), name);
    return image;
}

// Length of the first run of non-white pixels along row `y`, left to right.
int firstInkRun(const QImage &image, int y)
{
    int x = 0;
    // White-ish pixels (lightness above 200) are skipped first, then the dark run after them is
    // counted; a row with no ink gives 0.
    while (x < image.width() && image.pixelColor(x, y).lightness() > 200)
        ++x;
    int run = 0;
    while (x + run < image.width() && image.pixelColor(x + run, y).lightness() <= 200)
        ++run;
    return run;
}

bool segmentsCross(const QLineF &a, const QLineF &b)
{
    QPointF at;
    // A meeting at an endpoint of a is not counted, since segments next to each other share
    // endpoints.
    return a.intersects(b, &at) == QLineF::BoundedIntersection && at != a.p1() && at != a.p2();
}

bool crossesItself(const QPolygonF &line)
{
    // Segment (i - 1, i) is only compared with segments starting at least two points later, so
    // neighbours that share a point are never compared.
    for (int i = 1; i < line.size(); ++i)
        for (int j = i + 2; j < line.size(); ++j) {
            // In a closed polygon the last point repeats the first, so the last segment touches
            // the first without crossing it.
            if (i == 1 && j == line.size() - 1)
                continue;  // the closing segment meets the first one
            if (segmentsCross(QLineF(line[i - 1], line[i]), QLineF(line[j - 1], line[j])))
                return true;
        }
    return false;
}

void addDrawingNames()
{
    QTest::addColumn<QString>("name");
    for (int n = 1; n <= 5; ++n) {
        QTest::newRow(qPrintable(QString("red_blue_curves%1").arg(n))) << QString("red_blue_curves%1").arg(n);
        QTest::newRow(qPrintable(QString("curve%1").arg(n))) << QString("curve%1").arg(n);
    }
}

}  // namespace

class DrawingsTest : public QObject {
    Q_OBJECT

private slots:
    void curvesAsDescribed_data() { addDrawingNames(); }

    // Edition 2 draws a red and a blue curve, edition 1 one black curve;
    // each is one closed line that never crosses itself.
    void curvesAsDescribed()
    {
        QFETCH(QString, name);
        const auto curves = assets::drawingCurves(name);
        // Every drawing, in either edition, has the natural size 550 by 393.
        QCOMPARE(assets::drawingSize(name), std::optional<QSize>(QSize(550, 393)));
        if (name.startsWith("red_blue")) {
            QCOMPARE(curves.size(), std::size_t(2));
            // The red curve must come first and the blue one second, because later tests take
            // index 0 as red and index 1 as blue.
            QCOMPARE(curves[0].colour.hue(), 0);
            QVERIFY(curves[0].colour.red() > 200 && curves[0].colour.green() < 50);
            QVERIFY(curves[1].colour.blue() > 200 && curves[1].colour.red() < 50);
        } else {
            QCOMPARE(curves.size(), std::size_t(1));
            QVERIFY(curves[0].colour.lightness() < 40);
        }
        for (const auto &curve : curves) {
            const auto polygons = curve.path.toSubpathPolygons();
            QCOMPARE(polygons.size(), 1);
            QVERIFY(polygons[0].isClosed());
            QVERIFY(!crossesItself(polygons[0]));
            QVERIFY(QRectF(0, 0, 550, 393).contains(curve.path.boundingRect()));
        }
    }

    // Where a line turns back on itself, white stays between its strokes, so
    // a child sees two lines and the strip of region between them.
    void turnsOfALineStayApart_data() { addDrawingNames(); }

    void turnsOfALineStayApart()
    {
        QFETCH(QString, name);
        // Points are sampled one pixel apart along the line, so 40 samples are about 40 pixels of
        // line.
        constexpr double AlongTheLine = 40;  // pixels of line between two points that may come close
        for (const auto &curve : assets::drawingCurves(name)) {
            const double length = curve.path.length();
            QList<QPointF> points;
            for (double at = 0; at < length; at += 1)
                points << curve.path.pointAtPercent(curve.path.percentAtLength(at));
            double closest = length;
            for (qsizetype i = 0; i < points.size(); ++i)
                for (qsizetype j = i + 1; j < points.size(); ++j)
                    if (std::min(j - i, points.size() - (j - i)) >= AlongTheLine)
                        closest = std::min(closest, QLineF(points[i], points[j]).length());
            // The closest approach must be at least two stroke widths, which leaves white between
            // the two passes of the line.
            QVERIFY2(closest >= 2 * assets::CurveStrokeWidth, qPrintable(QString::number(closest)));
        }
    }

    // "Wholly inside" for drawings 2 and 3, overlapping for the others.
    void howTheTwoCurvesMeet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meeting");
        QTest::newRow("1") << "red_blue_curves1"
                           << "cross";
        QTest::newRow("2") << "red_blue_curves2"
                           << "blue inside red";
        QTest::newRow("3") << "red_blue_curves3"
                           << "red inside blue";
        QTest::newRow("4") << "red_blue_curves4"
                           << "cross";
        QTest::newRow("5") << "red_blue_curves5"
                           << "cross";
    }

    void howTheTwoCurvesMeet()
    {
        QFETCH(QString, name);
        QFETCH(QString, meeting);
        const auto curves = assets::drawingCurves(name);
        const QPainterPath &red = curves.at(0).path, &blue = curves.at(1).path;
        // contains(path) is true only when one curve lies wholly inside the other, and exactly one
        // or neither direction may hold.
        QCOMPARE(red.contains(blue), meeting == "blue inside red");
        QCOMPARE(blue.contains(red), meeting == "red inside blue");
        // intersects compares filled areas, so it holds for nested curves as well as crossing
        // ones.
        QVERIFY(red.intersects(blue));
    }

    // What is painted is the geometry the checks use: points of each curve
    // are inked in the curve's colour, except where the other curve, painted
    // later, crosses it.
    void paintsItsCurves_data() { addDrawingNames(); }

    void paintsItsCurves()
    {
        QFETCH(QString, name);
        const QImage image = painted(name, QSize(550, 393));
        // A white corner shows that painting fills the whole target white before drawing the
        // curves.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        const auto curves = assets::drawingCurves(name);
        QPainterPathStroker stroker;
        // The stroke is two pixels wider than the drawn line, giving a margin around where a later
        // curve passes.
        stroker.setWidth(assets::CurveStrokeWidth + 2);
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const auto &curve = curves[c];
            for (int i = 0; i < 40; ++i) {
                const QPointF at = curve.path.pointAtPercent(i / 40.0);
                // Only curves after this one are checked, since they are painted on top; earlier
                // curves lie beneath it.
                const bool crossed = std::any_of(curves.begin() + c + 1, curves.end(), [&](const auto &later) {
                    return stroker.createStroke(later.path).contains(at);
                });
                if (crossed)
                    continue;
                const QColor ink = image.pixelColor(at.toPoint());
                // Only red and blue are compared, within 40, which is enough to tell the red and
                // blue inks apart.
                QVERIFY2(std::abs(ink.red() - curve.colour.red()) < 40
                             && std::abs(ink.blue() - curve.colour.blue()) < 40,
                         qPrintable(QString("%1 at %2,%3").arg(ink.name()).arg(at.x()).arg(at.y())));
            }
        }
    }

    void lineGrowsWithTheTarget_data()
    {
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        // At natural size the line is 4 to 6 pixels thick and at twice the size 9 to 11, so the
        // stroke scales with the target rather than staying fixed.
        QTest::newRow("natural size") << 1 << 4 << 6;
        QTest::newRow("twice") << 2 << 9 << 11;
    }

    void lineGrowsWithTheTarget()
    {
        QFETCH(int, factor);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        // curve1's left side runs upright near y 240.
        const QImage image = painted("curve1", QSize(550, 393) * factor);
        // The row is scaled along with the image, so the same spot on the line is measured at both
        // sizes.
        const int run = firstInkRun(image, 240 * factor);
        QVERIFY2(run >= shortest && run <= longest, qPrintable(QString::number(run)));
    }

    void unknownNameIsNotADrawing()
    {
        QVERIFY(!assets::drawingSize(u"panda"));
        QVERIFY(assets::drawingCurves(u"curve6").empty());
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        // paintDrawing returns false for an unknown name, and the green at the centre shows that
        // the target was left untouched.
        QVERIFY(!assets::paintDrawing(painter, QRectF(0, 0, 20, 20), u"curve6"));
        painter.end();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::green));
    }
};

QTEST_MAIN(DrawingsTest)
#include "DrawingsTest.moc"
