#include "Exercises.h"

#include "assets/drawings/DrawingCurves.h"
#include "tools/drawingcheck/SlotCheck.h"

#include <QTest>

#include <map>

using namespace zorbatel;
using drawingcheck::DrawingRegions;
using testing::exerciseOf;

namespace {

// Half the line plus a little white between the line and the item.
constexpr double RequiredClearance = assets::CurveStrokeWidth / 2 + 0.5;

DrawingRegions regionsOf(const ExerciseRules &spec)
{
    std::vector<QPainterPath> paths;
    for (const auto &curve : assets::drawingCurves(testing::qstring(spec.drawing)))
        paths.push_back(curve.path);
    return DrawingRegions(paths);
}

QString describe(const std::vector<drawingcheck::MisplacedSlot> &misplaced)
{
    QStringList lines;
    for (const auto &m : misplaced)
        lines << QString("slot %1: region %2 wanted, %3 found, %4 px from a line")
                     .arg(m.number)
                     .arg(m.expected)
                     .arg(m.found)
                     .arg(m.clearance, 0, 'f', 2);
    return lines.join("; ");
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

}  // namespace

class SlotRegionsTest : public QObject {
    Q_OBJECT

private slots:
    // The heart of the drawings: every slot's item shows wholly inside the
    // region its number says, clear of every line.
    void everySlotLiesInItsRegion_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        for (int edition : {1, 2})
            for (int number = 1; number <= 10; ++number)
                QTest::addRow("edition %d exercise %d", edition, number) << edition << number;
    }

    void everySlotLiesInItsRegion()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        const ExerciseRules &spec = exerciseOf(edition, number);
        const auto misplaced = drawingcheck::misplacedSlots(spec, regionsOf(spec), RequiredClearance);
        QVERIFY2(misplaced.empty(), qPrintable(describe(misplaced)));
    }

    // Edition 1's harder drawings wall some outside slots in: a ray from
    // the item in each listed direction meets the inside before the edge.
    void outsideSlotsWalledIn_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("walledSlots");
        QTest::addColumn<QString>("walls");  // l, r, u, d
        QTest::newRow("bay of the hook") << 2 << QList<int>{16, 19, 21, 25, 29} << "lud";
        QTest::newRow("slit from the top") << 3 << QList<int>{18, 21, 22, 24, 30} << "lrd";
        QTest::newRow("bay between the arch's legs") << 3 << QList<int>{23, 25} << "lru";
        QTest::newRow("between the spiral's turns") << 4 << QList<int>{16, 22, 23, 24, 26, 29, 30} << "lrud";
    }

    void outsideSlotsWalledIn()
    {
        QFETCH(int, number);
        QFETCH(QList<int>, walledSlots);
        QFETCH(QString, walls);
        const ExerciseRules &spec = edition1::exercise(number);
        const DrawingRegions regions = regionsOf(spec);
        const QRectF drawing(QPointF(0, 0), QSizeF(assets::DrawingNaturalSize));
        const std::map<QChar, QPointF> directions{{'l', {-1, 0}}, {'r', {1, 0}}, {'u', {0, -1}}, {'d', {0, 1}}};
        for (int slot : walledSlots) {
            const QPointF start = drawingcheck::itemOnDrawing(spec, *spec.slot(slot)).center();
            QCOMPARE(int(regions.regionAt(start)), int(edition1::Outside));
            for (const QChar wall : walls) {
                QPointF at = start;
                while (drawing.contains(at) && regions.regionAt(at) == edition1::Outside)
                    at += directions.at(wall);
                QVERIFY2(drawing.contains(at), qPrintable(QString("slot %1 open to %2").arg(slot).arg(wall)));
            }
        }
    }

    // The same check must catch a slot that has been moved: across a line
    // into another region, or onto a line.
    void movedSlotIsCaught_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("toSlot");  // take the place of this slot
        QTest::addColumn<int>("found");
        QTest::newRow("red item into blue") << 2 << 1 << 6 << 11 << int(edition2::InsideBlue);
        QTest::newRow("both item outside") << 2 << 7 << 16 << 1 << int(edition2::Outside);
        QTest::newRow("outside item into the red hook") << 2 << 10 << 3 << 6 << int(edition2::InsideRed);
        QTest::newRow("inside item into the bay") << 1 << 2 << 1 << 16 << int(edition1::Outside);
        QTest::newRow("outside item between the spiral's turns moved in") << 1 << 4 << 23 << 15
                                                                           << int(edition1::Inside);
    }

    void movedSlotIsCaught()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        QFETCH(int, slot);
        QFETCH(int, toSlot);
        QFETCH(int, found);
        ExerciseRules spec = exerciseOf(edition, number);
        auto moved = std::find_if(spec.slotTable.begin(), spec.slotTable.end(),
                                  [&](const SlotPlace &s) { return s.number == slot; });
        const SlotPlace *target = spec.slot(toSlot);
        QVERIFY(moved != spec.slotTable.end() && target);
        moved->left = target->left;
        moved->top = target->top;

        const auto misplaced = drawingcheck::misplacedSlots(spec, regionsOf(spec), RequiredClearance);
        QCOMPARE(misplaced.size(), std::size_t(1));
        QCOMPARE(misplaced.front().number, slot);
        QCOMPARE(int(misplaced.front().found), found);
    }

    void slotOnALineIsCaught()
    {
        // Edition 1, exercise 1: the box's left side runs near x 85 px at
        // y 250 px; a slot straddling it keeps its region at the centre but
        // lies on the line.
        ExerciseRules spec = edition1::exercise(1);
        auto &slot = spec.slotTable.at(1);
        QCOMPARE(slot.number, 1);
        slot.left = 75 * 15;
        slot.top = 240 * 15;
        const auto misplaced = drawingcheck::misplacedSlots(spec, regionsOf(spec), RequiredClearance);
        QCOMPARE(misplaced.size(), std::size_t(1));
        QCOMPARE(int(misplaced.front().found), int(edition1::Inside));
        QVERIFY(misplaced.front().clearance < RequiredClearance);
    }

    // The checker itself, on shapes whose answers are known.
    void regionCodesOfTwoCurves_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("code");
        QTest::newRow("outside") << QPointF(5, 5) << int(edition2::Outside);
        QTest::newRow("red only") << QPointF(60, 100) << int(edition2::InsideRed);
        QTest::newRow("blue only") << QPointF(190, 100) << int(edition2::InsideBlue);
        QTest::newRow("both") << QPointF(125, 100) << int(edition2::InsideBoth);
    }

    void regionCodesOfTwoCurves()
    {
        QFETCH(QPointF, point);
        QFETCH(int, code);
        const DrawingRegions regions({circle({100, 100}, 60), circle({150, 100}, 60)});
        QCOMPARE(int(regions.regionAt(point)), code);
    }

    void regionCodesOfOneCurve()
    {
        const DrawingRegions regions({circle({100, 100}, 60)});
        QCOMPARE(int(regions.regionAt({100, 100})), int(edition1::Inside));
        QCOMPARE(int(regions.regionAt({170, 100})), int(edition1::Outside));
    }

    void clearanceFromTheLine_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("clearance");
        QTest::newRow("inside, corner nearest") << QRectF(90, 90, 20, 20) << 60 - std::sqrt(200.0);
        QTest::newRow("outside, side nearest") << QRectF(170, 90, 10, 20) << 10.0;
        QTest::newRow("across the line") << QRectF(150, 90, 20, 20) << 0.0;
        QTest::newRow("line wholly within") << QRectF(0, 0, 200, 200) << 0.0;
    }

    void clearanceFromTheLine()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, clearance);
        const DrawingRegions regions({circle({100, 100}, 60)});
        QVERIFY2(std::abs(regions.clearance(rect) - clearance) < 0.05,
                 qPrintable(QString::number(regions.clearance(rect))));
    }

    void slotPlacesOnTheDrawing_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QRectF>("item");
        // Edition 1: twips from the box's inner corner, unscaled.
        QTest::newRow("edition 1") << 1 << 1 << 4 << QRectF(184, 216, 41, 33) << QRectF(184, 216, 32, 32);
        QTest::newRow("edition 1 short box") << 1 << 5 << 10 << QRectF(360, 40, 33, 25) << QRectF(360, 40, 32, 25);
        // Edition 2: window twips, the drawing stretched from its place.
        QTest::newRow("edition 2 from a lower drawing")
            << 2 << 8 << 16 << QRectF(4320 * 550.0 / 7575, 1080 * 393.0 / 5535, 495 * 550.0 / 7575, 495 * 393.0 / 5535)
            << QRectF(4320 * 550.0 / 7575, 1080 * 393.0 / 5535, 480 * 550.0 / 7575, 480 * 393.0 / 5535);
    }

    void slotPlacesOnTheDrawing()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        QFETCH(int, slot);
        QFETCH(QRectF, box);
        QFETCH(QRectF, item);
        const ExerciseRules &spec = exerciseOf(edition, number);
        const SlotPlace *place = spec.slot(slot);
        QVERIFY(place);
        QCOMPARE(drawingcheck::slotOnDrawing(spec, *place), box);
        QCOMPARE(drawingcheck::itemOnDrawing(spec, *place), item);
    }
};

QTEST_MAIN(SlotRegionsTest)
#include "SlotRegionsTest.moc"
