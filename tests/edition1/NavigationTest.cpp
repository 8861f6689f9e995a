// Edition 1 from its start: start and menu windows, the exit and
// return-to-menu questions, the about box, and a window opened again.

#include "tests/support/ProgramFixture.h"

#include "shell/AuthorCredit.h"
#include "shell/Main.h"

#include <QtTest>

#include <memory>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

using F = ProgramFixture;

// With every random value 0 the answer windows show slot 1 and the drag
// windows draw every row inside: the inside answer is the right one.
void answer(Form &window, bool right)
{
    // Two-button windows are told apart by their BtDentro control; drag-and-drop windows have
    // none.
    if (window.control(QStringLiteral("BtDentro"))) {
        // If Go on is enabled, the last answer finished its question, so it is clicked to draw a
        // new one before answering.
        if (F::enabled(window, "Command2"))
            F::click(window, "Command2");
        F::click(window, right ? "BtDentro" : "BtFuori");
        return;
    }
    // Only the first open row gets a drop, so each call adds exactly one count. If no row is open,
    // nothing happens.
    for (int row = 1; row <= 5; ++row) {
        if (F::enabled(window, "Image3", row)) {
            F::drop(window, QStringLiteral("Image3"), row, right ? QStringLiteral("Image1") : QStringLiteral("Image2"));
            return;
        }
    }
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

    // Comparing with a one-element vector checks that exactly that window is loaded and no other.
    std::vector<Form *> loaded() const { return f->program.loadedForms(); }
    Form &menu() const { return f->menu(); }

    // The one message box shown so far, titled as edition 1 titles them all.
    void expectOneMessage(const QString &text, MessageButtons buttons, MessageIcon icon) const
    {
        // size_t(1) matches the type of size(), since QCOMPARE needs both sides to have the same
        // type.
        QCOMPARE(f->services.messages.size(), size_t(1));
        const auto &message = f->services.messages.front();
        QCOMPARE(message.text, text);
        QCOMPARE(message.title, QStringLiteral("Zorbatel"));
        QCOMPARE(message.buttons, buttons);
        QCOMPARE(message.icon, icon);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ProgramFixture>(1);
        f->values.fallback = [] { return 0.0f; };
    }
    void cleanup() { f.reset(); }

    void startsAtTheStartWindow_data()
    {
        QTest::addColumn<bool>("anotherCopyRuns");
        QTest::newRow("alone") << false;
        QTest::newRow("beside another copy") << true;
    }
    void startsAtTheStartWindow()
    {
        QFETCH(bool, anotherCopyRuns);
        // Main succeeds whether or not another copy is running, and in both cases only the start
        // window opens.
        QVERIFY(Main(f->program, anotherCopyRuns));
        Form &start = f->startWindow();
        QCOMPARE(loaded(), std::vector<Form *>{&start});
        QCOMPARE(start.window()->geometry(), QRect(0, 0, 1024, 768));
        // The start window's background is the first palette entry, converted from BGR order.
        QCOMPARE(start.backColor(), Feedback::fromBgr(Feedback::BackgroundPalette[0]));
    }

    void startButtonOpensTheMenu()
    {
        Main(f->program, false);
        F::click(f->startWindow(), "BottoneAvvio");
        QCOMPARE(loaded(), std::vector<Form *>{&menu()});
        QCOMPARE(menu().window()->geometry(), QRect(0, 0, 1024, 768));
    }

    void menuButtonsOpenTheirExercise_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("exercise");
        // Buttons map to exercises by position, not by name: Command2 opens exercise 1, Command11
        // opens 9 and Command10 opens 10.
        const char *const buttons[] = {"Command2", "Command3", "Command4", "Command5",  "Command6",
                                       "Command7", "Command8", "Command9", "Command11", "Command10"};
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("%s", buttons[n - 1]) << QString::fromLatin1(buttons[n - 1]) << n;
    }
    void menuButtonsOpenTheirExercise()
    {
        QFETCH(QString, button);
        QFETCH(int, exercise);
        menu().show();
        QCOMPARE(F::control(menu(), button).caption(), QStringLiteral("ZORBATEL %1").arg(exercise));
        F::click(menu(), button);
        QCOMPARE(loaded(), std::vector<Form *>{&f->window(exercise)});
    }

    void exitQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void exitQuestion()
    {
        QFETCH(bool, yes);
        menu().show();
        const QColor colour = menu().backColor();
        // The answer is queued before the click, because the question box takes its reply from
        // services.answers as soon as it is shown.
        f->services.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
        F::click(menu(), "Command1");
        expectOneMessage(QStringLiteral("Vuoi uscire dal programma?"), MessageButtons::YesNo, MessageIcon::Question);
        // A failing QCOMPARE inside the helper returns only from the helper, so the test checks
        // for the failure itself and stops here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f->services.ended, yes ? 1 : 0);
        if (!yes) {
            QCOMPARE(loaded(), std::vector<Form *>{&menu()});
            // Answering no leaves the menu as it was, down to its background colour.
            QCOMPARE(menu().backColor(), colour);
        }
    }

    void returnToMenu_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("yes");
        // Exercise 1 stands for the two-button windows and exercise 6 for the drag-and-drop
        // windows.
        for (int n : {1, 6}) {
            QTest::addRow("exercise %d, yes", n) << n << true;
            QTest::addRow("exercise %d, no", n) << n << false;
        }
    }
    void returnToMenu()
    {
        QFETCH(int, exercise);
        QFETCH(bool, yes);
        Form &w = f->showWindow(exercise);
        // The wrong answer first gives an error count to check whichever way the question is
        // answered.
        answer(w, false);
        // The shown slots are saved so the test can check that answering no keeps the same
        // question.
        const QList<int> question = F::visibleSlots(w);
        f->services.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
        F::click(w, "mnuEsci");
        expectOneMessage(QStringLiteral("Vuoi tornare al men\u00f9?"), MessageButtons::YesNo, MessageIcon::Question);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f->services.ended, 0);
        if (yes) {
            QCOMPARE(loaded(), std::vector<Form *>{&menu()});
            w.show();  // the window keeps its counts for when it opens again
        } else {
            QCOMPARE(loaded(), std::vector<Form *>{&w});
            QCOMPARE(F::visibleSlots(w), question);
            QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 1"));
        }
        // Either way the window still holds its one error.
        QCOMPARE(F::score(w).wrong(), 1);
    }

    void aboutBoxIsTheAuthorCreditAlone_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::newRow("two-button window") << 2;
        QTest::newRow("drag-and-drop window") << 8;
    }
    void aboutBoxIsTheAuthorCreditAlone()
    {
        QFETCH(int, exercise);
        Form &w = f->showWindow(exercise);
        F::click(w, "MenuInformazioni");
        // The about box shows only the author credit built from the program folder, with a single
        // OK button.
        expectOneMessage(AuthorCredit(f->services.programFolder()), MessageButtons::Ok, MessageIcon::Information);
        if (QTest::currentTestFailed())
            return;
        // The about box leaves the exercise window as the only loaded form.
        QCOMPARE(loaded(), std::vector<Form *>{&w});
    }

    void reopenedWindowGoesOnFromItsCounts_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("button");
        QTest::newRow("two-button window") << 1 << "Command2";
        // These buttons match the menu table above: Command2 opens exercise 1 and Command7 opens
        // exercise 6.
        QTest::newRow("drag-and-drop window") << 6 << "Command7";
    }
    void reopenedWindowGoesOnFromItsCounts()
    {
        QFETCH(int, exercise);
        QFETCH(QString, button);
        Form &w = f->showWindow(exercise);
        answer(w, false);
        for (int i = 0; i < 3; ++i)
            answer(w, true);
        F::click(w, "mnuEsci");  // answered yes
        QVERIFY(!w.isLoaded());

        F::click(menu(), button);
        QVERIFY(w.isLoaded());
        // On reopening, the counters read "3" and "1" with no leading space, while a count made
        // afterwards reads " 4".
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("3"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral("1"));
        // A new question, nothing of the old one left.
        QVERIFY(!F::enabled(w, "Command2"));
        // A drag-and-drop window shows five slot boxes, one for each row; a two-button window
        // shows one.
        QCOMPARE(F::visibleSlots(w).size(), exercise > 5 ? 5 : 1);
        answer(w, true);
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 4"));
        // The score goes on from the counts kept before closing: 3 + 1 correct and 1 wrong.
        QCOMPARE(F::score(w).correct(), 4);
        QCOMPARE(F::score(w).wrong(), 1);
    }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
