#include "Exercises.h"

#include "assets/drawings/DrawingCurves.h"
#include "tools/drawingcheck/SlotCheck.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace zorbatel;
using drawingcheck::DrawingRegions;
using testing::exerciseOf;

namespace {

// White wanted between a slot's whole box and the outer edge of every line,
// drawing pixels (screen pixels in edition 1, a little more in edition 2).
constexpr double RequiredMargin = 2.0;

// Slots that the tables place so close to a box across a line, on the same
// drawing, that the line fits between the two only without that white: the
// line runs through the middle of the gap and must stay clear of both boxes.
struct TightSlot {
    int edition, exercise, slot;
    int acrossExercise, acrossSlot;  // the box on the other side of the line
};
// red_blue_curves1 serves exercises 1 and 6 of edition 2: 5.2 px of gap is
// all there is for the blue line between the "both" items of exercise 1
// and the red-only items of exercise 6.
constexpr TightSlot TightSlots[] = {
    {2, 1, 16, 6, 8},
    {2, 6, 8, 1, 16},
    {2, 1, 17, 6, 10},
    {2, 6, 10, 1, 17},
};

bool isTight(int edition, int exercise, int slot)
{
    return std::any_of(std::begin(TightSlots), std::end(TightSlots), [&](const TightSlot &t) {
        return t.edition == edition && t.exercise == exercise && t.slot == slot;
    });
}

DrawingRegions regionsOf(const ExerciseRules &spec)
{
    std::vector<QPainterPath> paths;
    for (const auto &curve : assets::drawingCurves(testing::qstring(spec.drawing)))
        paths.push_back(curve.path);
    return DrawingRegions(paths);
}

// The slots that break the rule: out of their region or touching a line
// anywhere, short of the margin except where the tables leave no room.
std::vector<drawingcheck::MisplacedSlot> misplaced(int edition, const ExerciseRules &spec)
{
    std::vector<drawingcheck::MisplacedSlot> found;
    for (const auto &m : drawingcheck::misplacedSlots(spec, regionsOf(spec), RequiredMargin))
        if (m.found != m.expected || m.margin < 0 || !isTight(edition, spec.number, m.number))
            found.push_back(m);
    return found;
}

QString describe(const std::vector<drawingcheck::MisplacedSlot> &misplaced)
{
    QStringList lines;
    for (const auto &m : misplaced)
        lines << QString("slot %1: region %2 wanted, %3 found, %4 px of white to a line")
                     .arg(m.number)
                     .arg(m.expected)
                     .arg(m.found)
                     .arg(m.margin, 0, 'f', 2);
    return lines.join("; ");
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Shortest distance between two boxes.
double gapBetween(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

class SlotRegionsTest : public QObject {
    Q_OBJECT

private slots:
    // The heart of the drawings: every slot's whole box lies inside the
    // region its number says, with white between it and every line.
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
        const auto found = misplaced(edition, exerciseOf(edition, number));
        QVERIFY2(found.empty(), qPrintable(describe(found)));
    }

    // Each slot let off the margin earns it: the box across the line is
    // nearer than the line's width and the margin on both sides.
    void tightSlotsHaveNoRoom_data()
    {
        QTest::addColumn<int>("which");
        for (std::size_t i = 0; i < std::size(TightSlots); ++i)
            QTest::addRow("edition %d exercise %d slot %d", TightSlots[i].edition, TightSlots[i].exercise,
                          TightSlots[i].slot)
                << int(i);
    }

    void tightSlotsHaveNoRoom()
    {
        QFETCH(int, which);
        const TightSlot &tight = TightSlots[which];
        const ExerciseRules &spec = exerciseOf(tight.edition, tight.exercise);
        const ExerciseRules &across = exerciseOf(tight.edition, tight.acrossExercise);
        QCOMPARE(testing::qstring(spec.drawing), testing::qstring(across.drawing));
        const SlotPlace *slot = spec.slot(tight.slot);
        const SlotPlace *acrossSlot = across.slot(tight.acrossSlot);
        QVERIFY(slot && acrossSlot);
        QVERIFY(drawingcheck::regionOf(spec, *slot) != drawingcheck::regionOf(across, *acrossSlot));
        const double gap =
            gapBetween(drawingcheck::slotOnDrawing(spec, *slot), drawingcheck::slotOnDrawing(across, *acrossSlot));
        QVERIFY2(gap < assets::CurveStrokeWidth + 2 * RequiredMargin, qPrintable(QString::number(gap)));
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
        QTest::newRow("outside item between the spiral's turns moved in")
            << 1 << 4 << 23 << 15 << int(edition1::Inside);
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

        const auto caught = misplaced(edition, spec);
        QCOMPARE(caught.size(), std::size_t(1));
        QCOMPARE(caught.front().number, slot);
        QCOMPARE(int(caught.front().found), found);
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
        const auto caught = misplaced(1, spec);
        QCOMPARE(caught.size(), std::size_t(1));
        QCOMPARE(int(caught.front().found), int(edition1::Inside));
        QVERIFY(caught.front().margin < 0);
    }

    // The whole box counts, not only its picture, and the line's whole
    // width: a circle of radius 60 round (100, 100) as an edition 1 drawing.
    void boxAgainstTheLine_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("margin");
        // The picture's 32 px keep 7 px from the line's centre; the plain
        // end of the wide box comes within half a pixel of it.
        QTest::newRow("wide box's plain end over the line") << 1 << QRectF(116, 84, 41, 33) << -1.98;
        // 4 px from the line's centre: clear of its stroke, short of the margin.
        QTest::newRow("short of the margin") << 16 << QRectF(164, 84, 33, 33) << 1.5;
        QTest::newRow("margin to spare") << 16 << QRectF(167, 84, 33, 33) << 4.5;
    }

    void boxAgainstTheLine()
    {
        QFETCH(int, slot);
        QFETCH(QRectF, box);
        QFETCH(double, margin);
        ExerciseRules spec = edition1::exercise(1);
        spec.slotTable = {{.number = slot,
                           .left = int(box.left()) * 15,
                           .top = int(box.top()) * 15,
                           .width = int(box.width()) * 15,
                           .height = int(box.height()) * 15}};
        const DrawingRegions regions({circle({100, 100}, 60)});
        const double measured = drawingcheck::marginToLines(spec, spec.slotTable.front(), regions);
        QVERIFY2(std::abs(measured - margin) < 0.05, qPrintable(QString::number(measured)));
        const auto caught = drawingcheck::misplacedSlots(spec, regions, RequiredMargin);
        QCOMPARE(caught.size(), std::size_t(margin < RequiredMargin ? 1 : 0));
        for (const auto &m : caught)
            QCOMPARE(m.found, m.expected);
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
