// The answer-button windows of edition 2 (exercises 1 to 5), driven through
// their real controls.

#include "tests/support/ProgramFixture.h"

#include "shell/AuthorCredit.h"
#include "shell/exercise/DragDropWindow.h"

#include <QApplication>
#include <QStandardPaths>

using namespace zorbatel;
using namespace zorbatel::testing;
using V = ScriptedValues;

namespace {

const QStringList Buttons{QStringLiteral("BtFuori"), QStringLiteral("BtDentroRosso"), QStringLiteral("BtDentroBlu"),
                          QStringLiteral("BtDentroEntrambi")};
const QString Avanti = QStringLiteral("Command2");
const QString Echo = QStringLiteral("Image2");

QString rightButton(int slot) { return Buttons[(slot - 1) / 5]; }

int shownSlot(const Form &form)
{
    const QList<int> shown = ProgramFixture::visibleSlots(form);
    if (shown.size() != 1)
        qFatal("%s shows %d items", qPrintable(form.name()), int(shown.size()));
    return *shown.begin();
}

void answerRight(const Form &form) { ProgramFixture::click(form, rightButton(shownSlot(form))); }

bool buttonsEnabled(const Form &form, bool enabled)
{
    for (const QString &name : Buttons)
        if (ProgramFixture::control(form, name).isEnabled() != enabled)
            return false;
    return true;
}

// Asking: the four answers open, "avanti" shut, no echo.
bool asking(const Form &form)
{
    return buttonsEnabled(form, true) && !ProgramFixture::control(form, Avanti).isEnabled()
        && ProgramFixture::control(form, Echo).picture().isEmpty();
}

}  // namespace

class AnswerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void newWindowAsksOneQuestion_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slot");
        QTest::newRow("exercise 1") << 1 << 17;
        QTest::newRow("exercise 2") << 2 << 9;
        QTest::newRow("exercise 3") << 3 << 12;
        QTest::newRow("exercise 4, slot at the drawing's top edge") << 4 << 4;
        QTest::newRow("exercise 5") << 5 << 20;
    }

    void newWindowAsksOneQuestion()
    {
        QFETCH(int, exercise);
        QFETCH(int, slot);
        ProgramFixture f;
        Form &form = f.open(exercise, {V::slot(slot)});

        QCOMPARE(f.visibleSlots(form), QList<int>{slot});
        QVERIFY(asking(form));
        QVERIFY(f.smiling(form));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
        QVERIFY(f.services.sounds.isEmpty());
    }

    void slotsAndRightButtons_data()
    {
        QTest::addColumn<int>("slot");
        for (int slot : {1, 5, 6, 10, 11, 15, 16, 20})
            QTest::addRow("slot %d, %s", slot, qPrintable(rightButton(slot))) << slot;
    }

    void wrongAnswersKeepTheQuestionOpen_data() { slotsAndRightButtons_data(); }

    void wrongAnswersKeepTheQuestionOpen()
    {
        QFETCH(int, slot);
        ProgramFixture f;
        Form &form = f.open(1, {V::slot(slot)});

        for (const QString &button : Buttons)
            if (button != rightButton(slot))
                f.click(form, button);

        QCOMPARE(f.score(form).wrong(), 3);
        QCOMPARE(f.score(form).correct(), 0);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral(" 3"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
        QCOMPARE(f.services.sounds, QStringList(3, f.failureSound()));
        QVERIFY(f.frowning(form));
        QCOMPARE(f.visibleSlots(form), QList<int>{slot});
        QVERIFY(asking(form));
    }

    void rightAnswerEndsTheQuestion_data() { slotsAndRightButtons_data(); }

    void rightAnswerEndsTheQuestion()
    {
        QFETCH(int, slot);
        ProgramFixture f;
        Form &form = f.open(1, {V::slot(slot)});
        const QString right = rightButton(slot);
        const QString wrong = Buttons[(Buttons.indexOf(right) + 1) % 4];
        f.click(form, wrong);

        f.values.queue({V::sound(3)});
        f.click(form, right);

        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
        QVERIFY(f.smiling(form));
        QCOMPARE(f.services.sounds, (QStringList{f.failureSound(), f.successSound(3)}));
        QVERIFY(buttonsEnabled(form, false));
        QVERIFY(f.control(form, Avanti).isEnabled());
        QCOMPARE(f.control(form, Echo).picture(), f.control(form, right).picture());
        QVERIFY(!f.control(form, Echo).picture().isEmpty());

        // No answer can be scored twice for one question.
        for (const QString &button : Buttons)
            f.click(form, button);
        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(f.services.sounds.size(), 2);
        QCOMPARE(f.visibleSlots(form), QList<int>{slot});
    }

    void avantiHidesTheOldItemBeforeTheNewDraw_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("another slot") << 3 << 18;
        QTest::newRow("the same slot again") << 3 << 3;
    }

    void avantiHidesTheOldItemBeforeTheNewDraw()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        ProgramFixture f;
        Form &form = f.open(1, {V::slot(first)});
        answerRight(form);

        QList<QList<int>> shownAtDraws;
        f.values.onDraw = [&] { shownAtDraws << f.visibleSlots(form); };
        f.nextQuestion({V::slot(second)});
        f.click(form, Avanti);
        f.values.onDraw = nullptr;

        QCOMPARE(shownAtDraws, QList<QList<int>>(2, QList<int>{}));
        QCOMPARE(f.visibleSlots(form), QList<int>{second});
        QVERIFY(asking(form));
        QVERIFY(f.smiling(form));  // a new question leaves the last face
    }

    void resetWhileAnsweredTouchesOnlyTheCounts()
    {
        ProgramFixture f;
        Form &form = f.open(1);
        for (int question = 1; question < 10; ++question) {
            answerRight(form);
            f.click(form, Avanti);
        }
        answerRight(form);  // ten right: "avanti" would open exercise 2
        const int slot = shownSlot(form);
        const QString echo = f.control(form, Echo).picture();

        f.click(form, QStringLiteral("MenuAzzera"));

        QCOMPARE(f.score(form).correct(), 0);
        QCOMPARE(f.score(form).wrong(), 0);
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
        QCOMPARE(shownSlot(form), slot);
        QVERIFY(buttonsEnabled(form, false));
        QVERIFY(f.control(form, Avanti).isEnabled());
        QCOMPARE(f.control(form, Echo).picture(), echo);
        QVERIFY(f.smiling(form));

        f.click(form, Avanti);

        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormZorbatel1")});
        QVERIFY(asking(form));
        QCOMPARE(f.visibleSlots(form).size(), 1);
    }

    void tenRightAnswersOpenTheNextExercise_data() { ProgramFixture::addProgressionRows(1, 5); }

    void tenRightAnswersOpenTheNextExercise()
    {
        QFETCH(int, exercise);
        ProgramFixture f;
        Form &form = f.open(exercise);
        const QString self = QStringLiteral("FormZorbatel%1").arg(exercise);
        for (int question = 1; question < 10; ++question) {
            answerRight(form);
            f.click(form, Avanti);
            QCOMPARE(f.loadedWindows(), QStringList{self});
        }
        answerRight(form);
        f.click(form, Avanti);

        Form &next = f.window(exercise + 1);
        QCOMPARE(f.loadedWindows(), QStringList{next.name()});
        const qsizetype itemsPerQuestion = dynamic_cast<DragDropWindow *>(&next) ? 5 : 1;
        QCOMPARE(f.visibleSlots(next).size(), itemsPerQuestion);
        // Closing keeps the counts: they show again when the window opens again.
        form.show();
        QCOMPARE(f.score(form).correct(), 10);
    }

    void excludedRegionIsNeverShown_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("firstExcluded");
        QTest::newRow("exercise 1 shows all") << 1 << 0;
        QTest::newRow("exercise 2 never inside blue only") << 2 << 11;
        QTest::newRow("exercise 3 never inside red only") << 3 << 6;
    }

    void excludedRegionIsNeverShown()
    {
        QFETCH(int, exercise);
        QFETCH(int, firstExcluded);
        QSet<int> allowed;
        for (int slot = 1; slot <= 20; ++slot)
            if (firstExcluded == 0 || slot < firstExcluded || slot > firstExcluded + 4)
                allowed.insert(slot);

        ProgramFixture f;
        Form &form = f.open(exercise);
        QSet<int> seen;
        for (int question = 0; question < 300; ++question) {
            const int slot = shownSlot(form);
            QVERIFY2(allowed.contains(slot), qPrintable(QStringLiteral("slot %1 shown").arg(slot)));
            seen.insert(slot);
            answerRight(form);
            f.click(form, QStringLiteral("MenuAzzera"));  // stay in this exercise
            f.click(form, Avanti);
        }
        QCOMPARE(seen, allowed);
    }

    void returnToMenuAndBack()
    {
        ProgramFixture f;
        Form &form = f.open(4, {V::slot(2)});
        f.click(form, QStringLiteral("BtDentroBlu"));
        answerRight(form);
        f.nextQuestion({V::slot(19)});
        f.click(form, Avanti);
        answerRight(form);

        f.services.answers = {MessageAnswer::Yes};
        f.click(form, QStringLiteral("mnuEsci"));

        QVERIFY(!f.services.messages.empty());  // the menu may add its missing-language notice
        const zorbatel::Message &question = f.services.messages.front();
        QCOMPARE(question.title, QStringLiteral("Zorbatel - intersezione"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormMenu")});

        f.values.queue({V::AnyColour, V::AnyColour, V::slot(14)});
        f.click(f.menu(), QStringLiteral("Command5"));  // "ZORBATEL 4"

        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormZorbatel4")});
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaEsatti")), QStringLiteral("2"));
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral("1"));
        QCOMPARE(f.visibleSlots(form), QList<int>{14});
        QVERIFY(asking(form));
    }

    void noToReturnToMenuChangesNothing()
    {
        ProgramFixture f;
        Form &form = f.open(2, {V::slot(7)});
        f.click(form, QStringLiteral("BtFuori"));
        const int draws = f.values.draws();

        f.services.answers = {MessageAnswer::No};
        f.click(form, QStringLiteral("mnuEsci"));

        QCOMPARE(f.services.messages.size(), size_t(1));
        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormZorbatel2")});
        QCOMPARE(f.values.draws(), draws);
        QCOMPARE(f.visibleSlots(form), QList<int>{7});
        QCOMPARE(f.caption(form, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
        QVERIFY(f.frowning(form));
        QVERIFY(asking(form));
    }

    // Closing a message box gives the window back its activation; that
    // must not count as an opening.
    void reactivationAsksNoNewQuestion_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::newRow("answer window") << 1;
        QTest::newRow("drag-and-drop window") << 6;
    }

    void reactivationAsksNoNewQuestion()
    {
        QFETCH(int, exercise);
        ProgramFixture f;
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

    void aboutBoxLeavesTheQuestion()
    {
        ProgramFixture f;
        Form &form = f.open(5, {V::slot(10)});
        answerRight(form);
        const int draws = f.values.draws();

        f.click(form, QStringLiteral("MenuInformazioni"));

        QCOMPARE(f.services.messages.size(), size_t(1));
        const zorbatel::Message &about = f.services.messages.front();
        QCOMPARE(about.text, AuthorCredit(f.services.programFolder()));
        QCOMPARE(about.title, QStringLiteral("Zorbatel - intersezione"));
        QCOMPARE(about.buttons, MessageButtons::Ok);
        QCOMPARE(about.icon, MessageIcon::Information);
        QCOMPARE(f.values.draws(), draws);
        QCOMPARE(f.visibleSlots(form), QList<int>{10});
        QVERIFY(f.control(form, Avanti).isEnabled());
        QCOMPARE(f.loadedWindows(), QStringList{QStringLiteral("FormZorbatel5")});
    }
};

QTEST_MAIN(AnswerWindowTest)
#include "AnswerWindowTest.moc"
