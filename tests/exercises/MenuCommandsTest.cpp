// The menu bar of the exercise windows of both kinds, in both editions:
// "Esci" asks before going back to the menu, and the window left keeps its
// counts for when it opens again; "Informazioni" shows the author credit.
// Neither, nor a window given back its activation, asks a new question.

#include "tests/support/ProgramFixture.h"

#include "shell/AuthorCredit.h"

#include <QApplication>
#include <QStandardPaths>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;

namespace {

// The title of every box of an edition.
QString boxTitle(int edition) { return edition == 1 ? "Zorbatel" : "Zorbatel - intersezione"; }

// Boxes that ask something, not only tell.
int questionsAsked(const F &f)
{
    int asked = 0;
    for (const Message &box : f.services.messages)
        asked += box.buttons != MessageButtons::Ok;
    return asked;
}

// Rows "edition e, <kind> window" for an answer window and a table.
void addWindowRows(int answerExercise, int dragExercise)
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("exercise");
    for (int edition : {1, 2}) {
        QTest::addRow("edition %d, answer window", edition) << edition << answerExercise;
        QTest::addRow("edition %d, drag-and-drop window", edition) << edition << dragExercise;
    }
}

}  // namespace

class MenuCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void returnToMenuAsksFirst_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("yes");
        for (int edition : {1, 2})
            for (int exercise : {1, 6})
                for (bool yes : {true, false})
                    QTest::addRow("edition %d, exercise %d, %s", edition, exercise, yes ? "yes" : "no")
                        << edition << exercise << yes;
    }
    void returnToMenuAsksFirst()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        QFETCH(bool, yes);
        F f(edition);
        Form &form = f.open(exercise);
        f.answerWrong(form);
        const QList<int> question = f.visibleSlots(form);
        const int draws = f.values.draws();

        f.services.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};
        F::returnToMenu(form);

        // Asked once; edition 2's menu may then tell that it found no language.
        QVERIFY(!f.services.messages.empty());
        QCOMPARE(questionsAsked(f), 1);
        const Message &asked = f.services.messages.front();
        QCOMPARE(asked.text, QStringLiteral("Vuoi tornare al men\u00f9?"));
        QCOMPARE(asked.title, boxTitle(edition));
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(f.services.ended, 0);
        if (yes) {
            QCOMPARE(f.loadedWindows(), QStringList{names::MenuWindow});
            form.show();  // the window keeps its counts for when it opens again
            QCOMPARE(f.score(form).wrong(), 1);
            return;
        }
        QCOMPARE(f.services.messages.size(), size_t(1));
        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
        QCOMPARE(f.values.draws(), draws);
        QCOMPARE(f.visibleSlots(form), question);
        QCOMPARE(f.countCaptions(form), (QStringList{"0", " 1"}));
        QVERIFY(f.frowning(form));
        QVERIFY(!F::enabled(form, names::exercise::GoOn));
    }

    // Left after a wrong and some right answers, opened again from the menu:
    // the counts as they were, plainly written, and a new question.
    void reopenedWindowGoesOnFromItsCounts_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<int>>("question");  // the slots the new one shows
        QTest::newRow("edition 1, exercise 1") << 1 << 1 << QList<int>{11};
        QTest::newRow("edition 1, exercise 4") << 1 << 4 << QList<int>{27};
        QTest::newRow("edition 1, exercise 6") << 1 << 6 << QList<int>{1, 7, 8, 4, 10};
        QTest::newRow("edition 1, exercise 7") << 1 << 7 << QList<int>{6, 2, 3, 9, 5};
        QTest::newRow("edition 2, exercise 1") << 2 << 1 << QList<int>{11};
        QTest::newRow("edition 2, exercise 4") << 2 << 4 << QList<int>{14};
        QTest::newRow("edition 2, exercise 6") << 2 << 6 << QList<int>{1, 7, 8, 4, 10};
        QTest::newRow("edition 2, exercise 7") << 2 << 7 << QList<int>{16, 7, 8, 4, 20};
    }
    void reopenedWindowGoesOnFromItsCounts()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        QFETCH(QList<int>, question);
        F f(edition);
        Form &form = f.open(exercise);
        f.answerWrong(form);
        const int right = f.answerRight(form);
        f.services.answers = {MessageAnswer::Yes};
        F::returnToMenu(form);
        QVERIFY(!form.isLoaded());

        f.openFromMenu(exercise, f.showing(exercise, question));

        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
        QCOMPARE(f.countCaptions(form), (QStringList{QString::number(right), "1"}));
        std::sort(question.begin(), question.end());
        QCOMPARE(f.visibleSlots(form), question);
        QVERIFY(!F::enabled(form, names::exercise::GoOn));
        QVERIFY(f.boxesEmptyAndOpen(form));
        QVERIFY(f.facesAsDesigned(form));  // loaded afresh from the design
        const int more = f.answerRight(form);
        QCOMPARE(more, static_cast<int>(question.size()));
        QCOMPARE(f.countCaptions(form), (QStringList{QStringLiteral(" %1").arg(right + more), "1"}));
    }

    void aboutBoxLeavesTheQuestion_data() { addWindowRows(5, 8); }
    void aboutBoxLeavesTheQuestion()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        F f(edition);
        Form &form = f.open(exercise);
        f.answerRight(form);
        const QList<int> question = f.visibleSlots(form);
        const int draws = f.values.draws();

        F::click(form, names::exercise::About);

        QCOMPARE(f.services.messages.size(), size_t(1));
        const Message &about = f.services.messages.front();
        QCOMPARE(about.text, AuthorCredit(f.services.programFolder()));
        QCOMPARE(about.title, boxTitle(edition));
        QCOMPARE(about.buttons, MessageButtons::Ok);
        QCOMPARE(about.icon, MessageIcon::Information);
        QCOMPARE(f.values.draws(), draws);
        QCOMPARE(f.visibleSlots(form), question);
        QVERIFY(F::enabled(form, names::exercise::GoOn));
        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
    }

    // Closing a message box gives the window back its activation; that
    // must not count as an opening.
    void reactivationAsksNoNewQuestion_data() { addWindowRows(1, 6); }
    void reactivationAsksNoNewQuestion()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        F f(edition);
        Form &form = f.open(exercise);
        const QList<int> shown = f.visibleSlots(form);
        const QColor colour = form.backColor();
        const int draws = f.values.draws();

        for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate, QEvent::ActivationChange}) {
            QEvent event(type);
            QCoreApplication::sendEvent(form.window(), &event);
        }
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(form.window());
        QCoreApplication::processEvents();

        QCOMPARE(f.values.draws(), draws);
        QCOMPARE(f.visibleSlots(form), shown);
        QCOMPARE(form.backColor(), colour);
    }
};

QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
