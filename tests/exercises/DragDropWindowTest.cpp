// The drag-and-drop windows of edition 2 (exercises 6 to 10): five rows per
// question, drops as the drop boxes hand them to their window.

#include "DragWindowDriver.h"

#include <QStandardPaths>

using namespace zorbatel;
using namespace zorbatel::testing;
using V = ScriptedValues;
using D = DragWindowDriver;

namespace {

const QString &Avanti = names::exercise::GoOn;

QList<int> slotsOf(const QList<int> &codes)
{
    QList<int> shown;
    for (int row = 1; row <= D::Rows; ++row)
        shown << 5 * codes[row - 1] + row;
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace

class DragDropWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void newQuestionShowsEachRowItemOnce_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("exercise 6, every region") << 6 << QList<int>{0, 1, 2, 3, 0};
        QTest::newRow("exercise 7") << 7 << QList<int>{3, 1, 0, 3, 1};
        QTest::newRow("exercise 8") << 8 << QList<int>{2, 0, 3, 2, 0};
        QTest::newRow("exercise 9, all rows alike") << 9 << QList<int>{2, 2, 2, 2, 2};
        QTest::newRow("exercise 10") << 10 << QList<int>{3, 2, 1, 0, 3};
    }

    void newQuestionShowsEachRowItemOnce()
    {
        QFETCH(int, exercise);
        QFETCH(QList<int>, codes);
        ProgramFixture f;
        Form &form = f.open(exercise, D::rows(codes));

        QCOMPARE(f.visibleSlots(form), slotsOf(codes));
        for (int row = 1; row <= D::Rows; ++row) {
            const QString item = f.control(form, QStringLiteral("Picture2"), row).picture();
            QVERIFY(!item.isEmpty());
            QCOMPARE(f.control(form, QStringLiteral("PictureDentro"), 5 * codes[row - 1] + row).picture(), item);
        }
        QVERIFY(D::boxesEmptyAndOpen(form));
        QVERIFY(!f.control(form, Avanti).isEnabled());
        QVERIFY(f.smiling(form));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    }

    void dropsAreJudgedByRow_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= D::Rows; ++row)
            QTest::addRow("row %d", row) << row;
    }

    void dropsAreJudgedByRow()
    {
        QFETCH(int, row);
        const QList<int> codes{0, 1, 2, 3, 1};
        const int right = codes[row - 1];
        const int wrong = (right + 1) % 4;
        ProgramFixture f;
        Form &form = f.open(6, D::rows(codes));

        D::drop(form, row, wrong);

        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
        QVERIFY(f.frowning(form));
        QCOMPARE(f.services.sounds, QStringList{f.failureSound()});
        QVERIFY(D::boxesEmptyAndOpen(form));

        f.values.queue({V::sound(2)});
        D::drop(form, row, right);

        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
        QVERIFY(f.smiling(form));
        QCOMPARE(f.services.sounds, (QStringList{f.failureSound(), f.successSound(2)}));
        QCOMPARE(D::box(form, row).picture(), D::symbol(form, right).picture());
        QVERIFY(!D::box(form, row).isEnabled());
        QVERIFY(!f.control(form, Avanti).isEnabled());
        QCOMPARE(f.visibleSlots(form), slotsOf(codes));  // the items stay
        for (int other = 1; other <= D::Rows; ++other)
            if (other != row)
                QVERIFY(D::box(form, other).picture().isEmpty() && D::box(form, other).isEnabled());
    }

    void dropOnAFinishedRowChangesNothing_data()
    {
        QTest::addColumn<int>("symbol");
        for (int code = 0; code < 4; ++code)
            QTest::addRow("symbol %d", code) << code;
    }

    void dropOnAFinishedRowChangesNothing()
    {
        QFETCH(int, symbol);
        ProgramFixture f;
        Form &form = f.open(6, D::rows({0, 3, 1, 2, 0}));
        D::drop(form, 2, 3);
        D::drop(form, 3, 0);  // wrong: the face frowns
        const QStringList sounds = f.services.sounds;

        D::drop(form, 2, symbol);

        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
        QVERIFY(f.frowning(form));
        QCOMPARE(f.services.sounds, sounds);
        QCOMPARE(D::box(form, 2).picture(), D::symbol(form, 3).picture());
        QVERIFY(!D::box(form, 2).isEnabled());
    }

    void theSameWrongSymbolTwiceCountsTwice()
    {
        ProgramFixture f;
        Form &form = f.open(9, D::rows({1, 1, 1, 1, 1}));

        D::drop(form, 4, 3);
        D::drop(form, 4, 3);

        QCOMPARE(f.score(form).wrong(), 2);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
        QCOMPARE(f.services.sounds, QStringList(2, f.failureSound()));
        QVERIFY(D::box(form, 4).isEnabled());
        QVERIFY(D::box(form, 4).picture().isEmpty());
    }

    void avantiOpensAtTheFifthRightDrop()
    {
        const QList<int> codes{2, 0, 3, 3, 1};
        ProgramFixture f;
        Form &form = f.open(6, D::rows(codes));
        int dropped = 0;
        for (int row : {3, 1, 5, 2, 4}) {
            D::drop(form, row, (codes[row - 1] + 2) % 4);
            QVERIFY(!f.control(form, Avanti).isEnabled());
            D::drop(form, row, codes[row - 1]);
            ++dropped;
            QCOMPARE(f.control(form, Avanti).isEnabled(), dropped == D::Rows);
        }
        QCOMPARE(f.score(form).correct(), 5);
        QCOMPARE(f.score(form).wrong(), 5);
        for (int row = 1; row <= D::Rows; ++row)
            QVERIFY(!D::box(form, row).isEnabled());
    }

    void avantiClearsTheTableBeforeTheNewQuestion()
    {
        ProgramFixture f;
        Form &form = f.open(6, D::rows({0, 1, 2, 3, 0}));
        D::answerAllRows(form);

        QList<bool> clearAtDraws;
        f.values.onDraw = [&] { clearAtDraws << (f.visibleSlots(form).isEmpty() && D::boxesEmptyAndOpen(form)); };
        const QList<int> next{3, 3, 0, 1, 2};
        f.nextQuestion(D::rows(next));
        f.click(form, Avanti);
        f.values.onDraw = nullptr;

        QCOMPARE(clearAtDraws, QList<bool>(1 + D::Rows, true));
        QCOMPARE(f.visibleSlots(form), slotsOf(next));
        QVERIFY(D::boxesEmptyAndOpen(form));
        QVERIFY(!f.control(form, Avanti).isEnabled());
        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
    }

    void twoFaultlessQuestionsOpenTheNextExercise_data() { ProgramFixture::addProgressionRows(6, 9); }

    void twoFaultlessQuestionsOpenTheNextExercise()
    {
        QFETCH(int, exercise);
        ProgramFixture f;
        Form &form = f.open(exercise);
        D::answerAllRows(form);
        f.click(form, Avanti);
        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
        QVERIFY(D::shownCodes(form));

        D::answerAllRows(form);
        f.click(form, Avanti);

        Form &next = f.window(exercise + 1);
        QCOMPARE(f.loadedWindows(), QStringList{next.name()});
        QVERIFY(D::shownCodes(next));
        // Closing keeps the counts: they show again when the window opens again.
        form.show();
        QCOMPARE(f.score(form).correct(), 10);
    }

    void exerciseTenNeverOpensAnother()
    {
        ProgramFixture f;
        Form &form = f.open(10);
        for (int question = 1; question <= 6; ++question) {
            D::answerAllRows(form);
            f.click(form, Avanti);
            QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormZorbatel10")});
            QVERIFY(D::shownCodes(form));
            QVERIFY(D::boxesEmptyAndOpen(form));
        }
        QCOMPARE(f.score(form).correct(), 30);
    }

    void excludedRegionIsNeverDrawn_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("excluded");
        QTest::newRow("exercise 6 draws all") << 6 << -1;
        QTest::newRow("exercise 7 never inside blue only") << 7 << 2;
        QTest::newRow("exercise 8 never inside red only") << 8 << 1;
    }

    void excludedRegionIsNeverDrawn()
    {
        QFETCH(int, exercise);
        QFETCH(int, excluded);
        QSet<int> allowed{0, 1, 2, 3};
        allowed.remove(excluded);

        ProgramFixture f;
        Form &form = f.open(exercise);
        std::array<QSet<int>, D::Rows> seen;
        for (int question = 0; question < 150; ++question) {
            const auto codes = D::shownCodes(form);
            QVERIFY(codes);
            for (int row = 0; row < D::Rows; ++row) {
                QVERIFY2(allowed.contains((*codes)[row]), qPrintable(QStringLiteral("row %1").arg(row + 1)));
                seen[row].insert((*codes)[row]);
            }
            D::answerAllRows(form);
            f.click(form, QStringLiteral("MenuAzzera"));  // stay in this exercise
            f.click(form, Avanti);
        }
        for (const QSet<int> &codes : seen)
            QCOMPARE(codes, allowed);
    }

    void resetKeepsTheTable()
    {
        ProgramFixture f;
        Form &form = f.open(8, D::rows({0, 2, 3, 0, 2}));
        D::drop(form, 1, 0);
        D::drop(form, 2, 1);

        f.click(form, QStringLiteral("MenuAzzera"));

        QCOMPARE(f.score(form).correct(), 0);
        QCOMPARE(f.score(form).wrong(), 0);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
        QVERIFY(f.frowning(form));
        QCOMPARE(D::box(form, 1).picture(), D::symbol(form, 0).picture());
        QVERIFY(!D::box(form, 1).isEnabled());
        QVERIFY(D::box(form, 2).isEnabled());
        QCOMPARE(f.visibleSlots(form), slotsOf({0, 2, 3, 0, 2}));
    }

    void reopenedWindowGoesOnFromItsCounts()
    {
        ProgramFixture f;
        Form &form = f.open(7, D::rows({0, 0, 0, 0, 0}));
        D::drop(form, 1, 0);
        D::drop(form, 2, 0);
        D::drop(form, 3, 3);

        f.services.answers = {MessageAnswer::Yes};
        f.click(form, QStringLiteral("mnuEsci"));
        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormMenu")});

        f.values.queue({V::AnyColour});
        f.nextQuestion(D::rows({3, 1, 1, 0, 3}));
        f.click(f.menu(), QStringLiteral("Command8"));  // "ZORBATEL 7"

        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormZorbatel7")});
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("2"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral("1"));
        QCOMPARE(f.visibleSlots(form), slotsOf({3, 1, 1, 0, 3}));
        QVERIFY(D::boxesEmptyAndOpen(form));
        QVERIFY(f.smiling(form));  // loaded afresh from the design
    }
};

QTEST_MAIN(DragDropWindowTest)
#include "DragDropWindowTest.moc"
