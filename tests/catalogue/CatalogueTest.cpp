/*
 * Checks the exercise catalogue of both editions, ten exercises each, against expected values.
 * These cover each exercise's drawing, its kind, its excluded region, the numbering of its slots,
 * the chain to the next exercise, the items in slots and rows, slot sizes and places, and where
 * the drawing stands. exerciseOf picks an exercise by edition and number; edition1::exercise and
 * edition2::exercise are also called directly. Most tests are data-driven, and addEveryExercise
 * supplies one row for each of the twenty exercises.
 */
#include "Exercises.h"

#include "assets/Pictures.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace zorbatel;
using testing::exerciseOf;
using testing::qstring;

namespace {

// Collects slot numbers as a set; a duplicate number would collapse into one entry, which is why
// entries also compares the table's size.
std::set<int> slotNumbers(const ExerciseRules &spec)
{
    std::set<int> numbers;
    for (const auto &slot : spec.slotTable)
        numbers.insert(slot.number);
    return numbers;
}

// Inclusive on both ends, and empty when first is greater than last.
std::set<int> range(int first, int last)
{
    std::set<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.insert(n);
    return numbers;
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private:
    // Shared data for tests that cover every exercise: 2 editions times 10 numbers gives 20 rows.
    void addEveryExercise()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        for (int edition : {1, 2})
            for (int number = 1; number <= 10; ++number)
                QTest::addRow("edition %d exercise %d", edition, number) << edition << number;
    }

private slots:
    void entries_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("excluded");   // -1: none
        QTest::addColumn<int>("slotCount");  // slots that can be drawn
        // Edition 2: exercise n + 5 shows the drawing of exercise n; 2 and 7
        // have their blue curve inside the red one, 3 and 8 the reverse.
        QTest::newRow("2.1") << 2 << 1 << "red_blue_curves1" << true << -1 << 20;
        // Exercises 2 and 7 exclude region 2, and 3 and 8 exclude region 1; each of them then has
        // 15 drawable slots instead of 20, one block of five fewer.
        QTest::newRow("2.2") << 2 << 2 << "red_blue_curves2" << true << 2 << 15;
        QTest::newRow("2.3") << 2 << 3 << "red_blue_curves3" << true << 1 << 15;
        QTest::newRow("2.4") << 2 << 4 << "red_blue_curves4" << true << -1 << 20;
        QTest::newRow("2.5") << 2 << 5 << "red_blue_curves5" << true << -1 << 20;
        QTest::newRow("2.6") << 2 << 6 << "red_blue_curves1" << false << -1 << 20;
        QTest::newRow("2.7") << 2 << 7 << "red_blue_curves2" << false << 2 << 15;
        QTest::newRow("2.8") << 2 << 8 << "red_blue_curves3" << false << 1 << 15;
        QTest::newRow("2.9") << 2 << 9 << "red_blue_curves4" << false << -1 << 20;
        QTest::newRow("2.10") << 2 << 10 << "red_blue_curves5" << false << -1 << 20;
        // Edition 1's answer windows have 30 drawable slots, and its drag exercises (6 to 10) have
        // 10.
        QTest::newRow("1.1") << 1 << 1 << "curve1" << true << -1 << 30;
        QTest::newRow("1.2") << 1 << 2 << "curve2" << true << -1 << 30;
        QTest::newRow("1.3") << 1 << 3 << "curve3" << true << -1 << 30;
        QTest::newRow("1.4") << 1 << 4 << "curve4" << true << -1 << 30;
        QTest::newRow("1.5") << 1 << 5 << "curve5" << true << -1 << 30;
        QTest::newRow("1.6") << 1 << 6 << "curve1" << false << -1 << 10;
        QTest::newRow("1.7") << 1 << 7 << "curve2" << false << -1 << 10;
        QTest::newRow("1.8") << 1 << 8 << "curve3" << false << -1 << 10;
        QTest::newRow("1.9") << 1 << 9 << "curve4" << false << -1 << 10;
        QTest::newRow("1.10") << 1 << 10 << "curve5" << false << -1 << 10;
    }

    void entries()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        QFETCH(QString, drawing);
        QFETCH(bool, answers);
        QFETCH(int, excluded);
        QFETCH(int, slotCount);
        const ExerciseRules &spec = exerciseOf(edition, number);
        QCOMPARE(spec.number, number);
        QCOMPARE(qstring(spec.drawing), drawing);
        QCOMPARE(spec.kind, answers ? ExerciseKind::AnswerButtons : ExerciseKind::DragAndDrop);
        QCOMPARE(spec.excludedRegion.value_or(-1), excluded);
        // Only edition 2 stretches its drawing; it also splits it into 4 regions against edition
        // 1's 2.
        QCOMPARE(spec.drawingStretched, edition == 2);
        QCOMPARE(spec.regionCount, edition == 2 ? 4 : 2);
        // Edition 2 reports 20 even when a region is excluded, so its slotCount() counts slots
        // before the exclusion; edition 1 reports the drawable count itself.
        QCOMPARE(spec.slotCount(), edition == 2 ? 20 : slotCount);

        // The slots that can be drawn are exactly 1 to slotCount less the
        // excluded region's block; edition 1's answer windows add slot 0,
        // which is never drawn.
        std::set<int> expected = range(1, spec.slotCount());
        // Region r owns slots r*slotsPerRegion+1 to (r+1)*slotsPerRegion; e.g. excluded region 2
        // with 5 slots per region drops slots 11 to 15, leaving 15 of 20.
        if (spec.excludedRegion)
            for (int r = 1; r <= spec.slotsPerRegion; ++r)
                expected.erase(*spec.excludedRegion * spec.slotsPerRegion + r);
        QCOMPARE(int(expected.size()), slotCount);
        // Slot 0 is added only after the count check, because it exists only in edition 1's answer
        // windows and is never drawn.
        if (edition == 1 && answers)
            expected.insert(0);
        QCOMPARE(slotNumbers(spec), expected);
        // Matching sizes rule out duplicate slot numbers, which slotNumbers' set would otherwise
        // hide.
        QCOMPARE(int(spec.slotTable.size()), int(expected.size()));
    }

    void chain_data() { addEveryExercise(); }

    void chain()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        // nextExercise is optional; exercise 10 of each edition ends the chain, and every other
        // exercise leads to the number after it.
        const auto next = exerciseOf(edition, number).nextExercise;
        if (number == 10)
            QVERIFY(!next);
        else
            QCOMPARE(next.value_or(0), number + 1);
    }

    void everyItemIsAPicture_data() { addEveryExercise(); }

    void everyItemIsAPicture()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        const ExerciseRules &spec = exerciseOf(edition, number);
        for (const auto &slot : spec.slotTable)
            QVERIFY2(assets::exists(qstring(slot.item)), qPrintable(qstring(slot.item)));
        // Row items must be pictures only in drag exercises; in answer windows they are not
        // checked.
        for (const auto item : spec.rowItems)
            if (spec.kind == ExerciseKind::DragAndDrop)
                QVERIFY2(assets::exists(qstring(item)), qPrintable(qstring(item)));
        QVERIFY(assets::exists(qstring(spec.drawing)));
    }

    void dragSlotsShowTheirRowsItem_data() { addEveryExercise(); }

    void dragSlotsShowTheirRowsItem()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        const ExerciseRules &spec = exerciseOf(edition, number);
        if (spec.kind != ExerciseKind::DragAndDrop)
            QSKIP("answer window");
        // Row items in order; slot n of a drag exercise shows rows[(n - 1) % 5], e.g. slot 7 gives
        // index 1, duck_face.
        const std::array<std::string_view, 5> rows{"mouse_face", "duck_face", "crab", "cat_face", "yellow_fish"};
        QCOMPARE(spec.rowItems, rows);
        for (const auto &slot : spec.slotTable)
            QCOMPARE(qstring(slot.item), qstring(rows[(slot.number - 1) % 5]));
    }

    // Edition 2's answer windows: each region holds each of the five items
    // once, and a slot's item is the same in all five windows.
    void edition2AnswerItems()
    {
        const std::multiset<std::string_view> five{"panda", "teddy_bear", "dinosaur", "red_horse", "green_butterfly"};
        // Holds the item first seen for each slot number across all five windows, to check that
        // later windows agree.
        std::map<int, std::string_view> itemOfSlot;
        for (int number = 1; number <= 5; ++number) {
            const ExerciseRules &spec = edition2::exercise(number);
            std::map<RegionCode, std::multiset<std::string_view>> itemsByRegion;
            for (const auto &slot : spec.slotTable) {
                // regionOfSlot groups slots five to a region, so each region's multiset must equal
                // the five items, each once.
                itemsByRegion[regionOfSlot(slot.number, 5)].insert(slot.item);
                // emplace never overwrites, so known points at the first item recorded for this
                // slot, and any later window that differs fails the comparison.
                const auto [known, added] = itemOfSlot.emplace(slot.number, slot.item);
                QCOMPARE(qstring(known->second), qstring(slot.item));
            }
            for (const auto &[region, items] : itemsByRegion)
                QVERIFY2(items == five, qPrintable(QString("exercise %1 region %2").arg(number).arg(region)));
        }
    }

    // Edition 1's answer windows: every item has one inside and one outside
    // slot, paired alike in all five windows.
    void edition1AnswerPairs()
    {
        // Each item maps to its inside and outside slot: the first numbers run 1 to 15 and the
        // second 16 to 30.
        const std::map<std::string_view, std::pair<int, int>> pairs{{"insect", {1, 16}},
                                                                    {"tropical_fish", {2, 17}},
                                                                    {"grey_cat", {3, 26}},
                                                                    {"clownfish", {4, 21}},
                                                                    {"caterpillar", {5, 28}},
                                                                    {"terrier", {6, 25}},
                                                                    {"jay", {7, 23}},
                                                                    {"camel", {8, 20}},
                                                                    {"panda", {9, 29}},
                                                                    {"bluebird", {10, 30}},
                                                                    {"turtle", {11, 27}},
                                                                    {"red_horse", {12, 19}},
                                                                    {"turquoise_dinosaur", {13, 24}},
                                                                    {"butterfly", {14, 22}},
                                                                    {"fawn", {15, 18}}};
        for (int number = 1; number <= 5; ++number) {
            const ExerciseRules &spec = edition1::exercise(number);
            for (const auto &[item, pair] : pairs) {
                // slot() returns a pointer that is dereferenced at once, so every listed slot must
                // exist in all five windows.
                QCOMPARE(qstring(spec.slot(pair.first)->item), qstring(item));
                QCOMPARE(qstring(spec.slot(pair.second)->item), qstring(item));
            }
            // Slot 0, the one never drawn, holds butterfly in every edition 1 answer window,
            // besides butterfly's own slots 14 and 22.
            QCOMPARE(qstring(spec.slot(0)->item), QString("butterfly"));
        }
    }

    void edition1SlotSizes_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Slots 4, 5, 21 and 28 are 615 by 495 in every answer window; the rows after them pick
        // single slots whose sizes differ.
        for (int number = 1; number <= 5; ++number)
            for (int slot : {4, 5, 21, 28})
                QTest::addRow("exercise %d wide slot %d", number, slot) << number << slot << 615 << 495;
        QTest::newRow("exercise 5 slot 10") << 5 << 10 << 495 << 375;
        QTest::newRow("exercise 5 slot 11") << 5 << 11 << 495 << 615;
        QTest::newRow("exercise 4 slot 30") << 4 << 30 << 375 << 375;
        QTest::newRow("exercise 4 slot 10") << 4 << 10 << 495 << 495;
        // Exercise 8 is a drag exercise, and its slot 4 is 495 square, unlike the wide slot 4 of
        // the answer windows.
        QTest::newRow("exercise 8 slot 4") << 8 << 4 << 495 << 495;
    }

    void edition1SlotSizes()
    {
        QFETCH(int, number);
        QFETCH(int, slot);
        QFETCH(int, width);
        QFETCH(int, height);
        const SlotPlace *place = edition1::exercise(number).slot(slot);
        QVERIFY(place);
        QCOMPARE(place->width, width);
        QCOMPARE(place->height, height);
    }

    // Places that the tables single out.
    void particularPlaces_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // A negative top means this slot reaches above the drawing's edge.
        QTest::newRow("slot cut off at the top") << 2 << 6 << 5 << 4680 << -120;
        QTest::newRow("slot on the drawing's top edge") << 2 << 4 << 4 << 4920 << 0;
        // Most places here are multiples of 120, e.g. 4680 is 39 times 120, but 3810 and 2610 are
        // not (31.75 and 21.75 times).
        QTest::newRow("edition 1 odd twips") << 1 << 2 << 16 << 3810 << 2610;
        QTest::newRow("edition 1 hidden butterfly") << 1 << 3 << 0 << 4680 << 2880;
    }

    void particularPlaces()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        QFETCH(int, slot);
        QFETCH(int, left);
        QFETCH(int, top);
        const SlotPlace *place = exerciseOf(edition, number).slot(slot);
        QVERIFY(place);
        QCOMPARE(place->left, left);
        QCOMPARE(place->top, top);
    }

    void drawingPlaces_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("place");
        QTest::newRow("2.1") << 2 << 1 << QList<int>{0, 0, 7335, 5175};
        QTest::newRow("2.5") << 2 << 5 << QList<int>{0, 0, 7575, 5535};
        // Only the second number differs from 2.5's place: 120 instead of 0.
        QTest::newRow("2.8 stands lower") << 2 << 8 << QList<int>{0, 120, 7575, 5535};
        QTest::newRow("2.9") << 2 << 9 << QList<int>{0, 0, 7455, 5655};
        QTest::newRow("1.1") << 1 << 1 << QList<int>{120, 120, 8295, 5895};
        QTest::newRow("1.4 further right") << 1 << 4 << QList<int>{240, 120, 8295, 5895};
        QTest::newRow("1.6 further right") << 1 << 6 << QList<int>{360, 1080, 8295, 5895};
        QTest::newRow("1.10") << 1 << 10 << QList<int>{240, 1080, 8295, 5895};
    }

    void drawingPlaces()
    {
        QFETCH(int, edition);
        QFETCH(int, number);
        QFETCH(QList<int>, place);
        const auto &actual = exerciseOf(edition, number).drawingPlace;
        // drawingPlace is a fixed array; copying it into a QList lets QCOMPARE check all four
        // numbers in order and print both lists on a mismatch.
        QCOMPARE(QList<int>(actual.begin(), actual.end()), place);
    }

    void unknownExerciseIsRefused()
    {
        // Numbers outside 1 to 10 are refused with std::out_of_range at both ends, in both
        // editions.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, edition1::exercise(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, edition2::exercise(11));
    }
};

QTEST_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
