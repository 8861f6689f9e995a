// A lesson in either program, heard through a recording speaker: which
// sentence each moment of a lesson asks for, in which language, after which
// sound effect; what cuts a sentence off; the switches that silence it; the
// names said as the focus moves or the pointer rests; the exit question.
#include "tests/support/FixtureFiles.h"
#include "tests/support/ProgramFixture.h"

#include "shell/exercise/SpokenLesson.h"
#include "shell/speech/SpeechChoice.h"

#include <QTemporaryDir>

#include <memory>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;

namespace {

const QString TranslationsDir = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);

// What happens in the lesson before the sentence a row checks.
enum class Moment { Question, RightAnswer, WrongAnswer, RowRight, WrongDrop, TableDone };
// The sound played last before it.
enum class Effect { None, Success, Failure };

// A program of either edition that speaks the language of the translation
// file named `language` (edition 2), or its designed Italian (none named),
// with the lesson's speech beside its windows.
class SpeakingProgram {
public:
    explicit SpeakingProgram(int edition, const QString &language = {}, const QString &translations = TranslationsDir)
    {
        if (!language.isEmpty())
            writeFixtureFile(QDir(user_.path()).filePath(QStringLiteral("LangSetting.ini")),
                             settingFile(language.toUtf8()));
        f = std::make_unique<F>(edition, language::LanguageSettingStore(user_.path(), class_.path(), class_.path()),
                                QStringList());
        f->services.folder = language.isEmpty() ? class_.path() : translations;
        // As the start window does.
        f->program.edition().loadLanguageSetting();
        spoken = std::make_unique<SpokenLesson>(f->program);
    }

    RecordingSpeaker &speaker() const { return f->services.speech; }
    QStringList said() const
    {
        QStringList texts;
        for (const RecordingSpeaker::Sentence &sentence : speaker().said)
            texts << sentence.text;
        return texts;
    }
    // The menu window on screen, as the start window leaves it.
    Form &menu() const
    {
        f->menu().show();
        return f->menu();
    }

private:
    QTemporaryDir user_, class_;

public:
    std::unique_ptr<F> f;
    std::unique_ptr<SpokenLesson> spoken;
};

// Plays `moment` in exercise `exercise`, its question showing the slots
// `items` (an answer window's one, or a table's five).
void play(F &f, int exercise, const QList<int> &items, Moment moment)
{
    const Form &window = f.open(exercise, f.showing(exercise, items));
    switch (moment) {
    case Moment::Question:
        break;
    case Moment::RightAnswer:
    case Moment::TableDone:
        f.answerRight(window);
        break;
    case Moment::WrongAnswer:
    case Moment::WrongDrop:
        f.answerWrong(window);
        break;
    case Moment::RowRight:
        F::drop(F::box(window, 1), f.symbol(window, f.shownRegions(window).front().second));
        break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Effect)

class SpokenLessonTest : public QObject {
    Q_OBJECT
private slots:
    // Every moment of both kinds of exercise, in both editions and in the
    // designed Italian and two translations: the sentence said last, its
    // voice, and that it comes after the moment's sound effect.
    void eachMomentSaysItsSentenceAfterItsEffect_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Effect>("effect");
        // Edition 2: slot 1 the panda outside both lines, slot 16 inside
        // both; a table's rows the mouse, the chick, the crab, the kitten and
        // the yellow fish, each in the region of its slot's block.
        const QList<int> pandaOutside{1}, pandaInsideBoth{16}, table{1, 7, 13, 19, 5};
        QTest::newRow("2 designed, question")
            << 2 << QString() << 1 << pandaOutside << Moment::Question << "Dov'è il panda?"
            << "it" << Effect::None;
        QTest::newRow("2 designed, right answer")
            << 2 << QString() << 2 << pandaInsideBoth << Moment::RightAnswer << "Il panda è dentro entrambe le linee!"
            << "it" << Effect::Success;
        QTest::newRow("2 designed, table done")
            << 2 << QString() << 6 << table << Moment::TableDone
            << "Il pesce giallo è fuori da entrambe le linee! Ottimo! La tabella è completa. Premi avanti!"
            << "it" << Effect::Success;
        QTest::newRow("2 English, question")
            << 2 << "English" << 3 << pandaOutside << Moment::Question << "Where is the panda?"
            << "en" << Effect::None;
        QTest::newRow("2 English, right answer")
            << 2 << "English" << 1 << pandaOutside << Moment::RightAnswer << "The panda is outside both lines!"
            << "en" << Effect::Success;
        QTest::newRow("2 English, wrong answer")
            << 2 << "English" << 5 << pandaInsideBoth << Moment::WrongAnswer << "Almost! Look carefully and try again."
            << "en" << Effect::Failure;
        QTest::newRow("2 English, row right")
            << 2 << "English" << 6 << table << Moment::RowRight << "The mouse is outside both lines!"
            << "en" << Effect::Success;
        QTest::newRow("2 English, wrong drop")
            << 2 << "English" << 9 << table << Moment::WrongDrop << "Almost! Look carefully and try again."
            << "en" << Effect::Failure;
        QTest::newRow("2 English, table done")
            << 2 << "English" << 10 << table << Moment::TableDone
            << "The yellow fish is outside both lines! Well done! The table is full. Press next!"
            << "en" << Effect::Success;
        QTest::newRow("2 Deutsch, question")
            << 2 << "Deutsch" << 1 << pandaInsideBoth << Moment::Question << "Wo ist der Panda?"
            << "de" << Effect::None;
        QTest::newRow("2 Deutsch, right answer")
            << 2 << "Deutsch" << 4 << pandaInsideBoth << Moment::RightAnswer << "Der Panda ist innerhalb beider Linien!"
            << "de" << Effect::Success;
        QTest::newRow("2 Deutsch, row right")
            << 2 << "Deutsch" << 6 << table << Moment::RowRight << "Die Maus ist außerhalb beider Linien!"
            << "de" << Effect::Success;
        QTest::newRow("2 Deutsch, wrong drop")
            << 2 << "Deutsch" << 9 << table << Moment::WrongDrop << "Fast! Schau genau hin und versuch es noch einmal."
            << "de" << Effect::Failure;
        // Edition 1: 15 slots a region in an answer window, slot 9 the panda
        // inside the black line, slot 29 outside it, slot 4 the three
        // clownfish; 5 in a table.
        const QList<int> pandaInside{9}, pandaOutside1{29}, clownfish{4}, table1{1, 7, 3, 9, 10};
        QTest::newRow("1 question") << 1 << QString() << 1 << pandaInside << Moment::Question << "Dov'è il panda?"
                                    << "it" << Effect::None;
        QTest::newRow("1 question, plural")
            << 1 << QString() << 2 << clownfish << Moment::Question << "Dove sono i tre pesci pagliaccio?"
            << "it" << Effect::None;
        QTest::newRow("1 right answer inside")
            << 1 << QString() << 3 << pandaInside << Moment::RightAnswer << "Il panda è dentro la linea nera!"
            << "it" << Effect::Success;
        QTest::newRow("1 right answer outside")
            << 1 << QString() << 4 << pandaOutside1 << Moment::RightAnswer << "Il panda è fuori dalla linea nera!"
            << "it" << Effect::Success;
        QTest::newRow("1 wrong answer") << 1 << QString() << 5 << pandaOutside1 << Moment::WrongAnswer
                                        << "Quasi! Guarda bene e prova ancora."
                                        << "it" << Effect::Failure;
        QTest::newRow("1 row right") << 1 << QString() << 6 << table1 << Moment::RowRight
                                     << "Il topolino è dentro la linea nera!"
                                     << "it" << Effect::Success;
        QTest::newRow("1 wrong drop") << 1 << QString() << 7 << table1 << Moment::WrongDrop
                                      << "Quasi! Guarda bene e prova ancora."
                                      << "it" << Effect::Failure;
        QTest::newRow("1 table done")
            << 1 << QString() << 10 << table1 << Moment::TableDone
            << "Il pesce giallo è fuori dalla linea nera! Ottimo! La tabella è completa. Premi avanti!"
            << "it" << Effect::Success;
    }
    void eachMomentSaysItsSentenceAfterItsEffect()
    {
        QFETCH(int, edition);
        QFETCH(QString, language);
        QFETCH(int, exercise);
        QFETCH(QList<int>, items);
        QFETCH(Moment, moment);
        QFETCH(QString, sentence);
        QFETCH(QString, locale);
        QFETCH(Effect, effect);
        SpeakingProgram p(edition, language);
        play(*p.f, exercise, items, moment);
        QVERIFY(!p.speaker().said.empty());
        const RecordingSpeaker::Sentence &last = p.speaker().said.back();
        QCOMPARE(last.text, sentence);
        QCOMPARE(last.locale, locale);
        const QStringList &sounds = p.f->services.sounds;
        // After every effect of the moment, never before one.
        QCOMPARE(last.afterSounds, sounds.size());
        if (effect == Effect::None) {
            QVERIFY(sounds.isEmpty());
            QCOMPARE(p.said(), QStringList{sentence});
        } else if (effect == Effect::Failure) {
            QCOMPARE(sounds.last(), p.f->failureSound());
        } else {
            QVERIFY2(sounds.last().startsWith(p.f->services.folder + QStringLiteral("/suoni/si")),
                     qPrintable(sounds.last()));
        }
    }

    // An answer window's question is said again after the answer's words
    // only when a new question starts; a table's new question says nothing
    // and cuts off the praise.
    void aNewQuestionCutsOffTheOldSentence_data() { F::addEditionRows(); }
    void aNewQuestionCutsOffTheOldSentence()
    {
        QFETCH(int, edition);
        SpeakingProgram p(edition);
        F &f = *p.f;
        f.spreadValues();
        Form &answers = f.open(1);
        f.answerRight(answers);
        const QString answerSaid = p.speaker().said.back().text;
        F::goOn(answers);
        const QString item =
            F::control(answers, names::exercise::Slots, F::visibleSlots(answers).constFirst()).picture();
        QCOMPARE(p.speaker().said.back().text, f.program.edition().spokenLanguage().sentences().question(item));
        QVERIFY(p.speaker().said.back().text != answerSaid);

        Form &table = f.open(6);
        f.answerRight(table);
        const size_t saidBefore = p.speaker().said.size();
        const int cutOffsBefore = p.speaker().cutOffs;
        F::goOn(table);
        QCOMPARE(p.speaker().said.size(), saidBefore);
        QVERIFY(p.speaker().cutOffs > cutOffsBefore);
    }

    // Moving on to the next exercise cuts off and asks the next question;
    // the window left, closing after, does not cut that question off.
    void movingOnAsksTheNextQuestion()
    {
        SpeakingProgram p(2, QStringLiteral("English"));
        F &f = *p.f;
        f.spreadValues();
        Form &first = f.open(1);
        for (int i = 0; i < 10 && first.isLoaded(); ++i) {
            f.answerRight(first);
            F::goOn(first);
        }
        QVERIFY(!first.isLoaded());
        QVERIFY(f.window(2).isLoaded());
        const int cutOffs = p.speaker().cutOffs;
        QVERIFY(p.said().last().startsWith(QStringLiteral("Where ")));
        // Leaving the window the question was asked in cuts it off.
        F::returnToMenu(f.window(2));
        QVERIFY(p.speaker().cutOffs > cutOffs);
        QVERIFY(p.said().last().startsWith(QStringLiteral("Where ")));
    }

    // "Suoni attivati" or "Voce attivata" unticked, or a run that may not
    // speak: nothing is said; ticked again, the next sentence is.
    void switchesSilence_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("sounds") << names::menu::Sounds;
        QTest::newRow("voice") << names::menu::Voice;
    }
    void switchesSilence()
    {
        QFETCH(QString, box);
        SpeakingProgram p(2, QStringLiteral("English"));
        F &f = *p.f;
        Form &menu = p.menu();
        F::click(menu, box);
        QVERIFY(!F::control(menu, box).isChecked());
        QVERIFY(!p.speaker().on);
        play(f, 1, {1}, Moment::RightAnswer);
        QVERIFY(p.said().isEmpty());
        F::returnToMenu(f.window(1));
        F::click(menu, box);
        QVERIFY(p.speaker().on);
        play(f, 1, {1}, Moment::Question);
        QCOMPARE(p.said(), QStringList{"Where is the panda?"});
    }
    void runThatMayNotSpeakIsSilent()
    {
        SpeakingProgram p(1);
        p.f->program.voice().allow(speech::speechChoice(false));
        QVERIFY(!p.speaker().on);
        play(*p.f, 1, {9}, Moment::RightAnswer);
        play(*p.f, 6, {1, 2, 3, 4, 5}, Moment::TableDone);
        QVERIFY(p.said().isEmpty());
        p.f->program.voice().allow(speech::speechChoice(true));
        QVERIFY(p.speaker().on);
    }

    // A translation file from before speech: nothing in another language,
    // neither sentences nor names.
    void olderFileStaysSilent()
    {
        QTemporaryDir program;
        QByteArray english = fileContents(TranslationsDir + QStringLiteral("/English.lng"));
        QByteArray older;
        for (const QByteArray &line : english.split('\n'))
            if (!line.startsWith("Speech."))
                older += line + '\n';
        writeFixtureFile(program.filePath(QStringLiteral("English.lng")), older);
        SpeakingProgram p(2, QStringLiteral("English"), program.path());
        play(*p.f, 1, {1}, Moment::RightAnswer);
        play(*p.f, 2, {1}, Moment::WrongAnswer);
        play(*p.f, 6, {1, 2, 3, 4, 5}, Moment::TableDone);
        QCOMPARE(F::caption(p.f->window(1), names::exercise::GoOn), "next");
        p.f->program.ConfirmExit(p.f->window(1));
        QVERIFY(p.said().isEmpty());
    }

    // The exit question is said as its box opens, in the program's language.
    void exitQuestionIsSaid_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("language");
        QTest::newRow("edition 1") << 1 << QString();
        QTest::newRow("edition 2, English") << 2 << "English";
    }
    void exitQuestionIsSaid()
    {
        QFETCH(int, edition);
        QFETCH(QString, language);
        SpeakingProgram p(edition, language);
        p.f->services.answers = {MessageAnswer::No};
        F::click(p.menu(), names::menu::Exit);
        QCOMPARE(p.f->services.messages.size(), size_t(1));
        QCOMPARE(p.said(), QStringList{p.f->services.messages.back().text});
    }

    // The keyboard or a switch moving the focus says the control's name;
    // the program moving it itself does not.
    void focusMovedByKeysSaysTheName()
    {
        SpeakingProgram p(2, QStringLiteral("English"));
        Form &menu = p.menu();
        menu.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu.window()));
        QVERIFY(p.said().isEmpty());
        F::key(menu, Qt::Key_Tab);
        QCOMPARE(p.said(), QStringList{SpokenControls::spokenName(*menu.window()->focusWidget())});
        QCOMPARE(p.said().last(), "ZORBATEL 2");
        F::key(menu, Qt::Key_Backtab);
        QCOMPARE(p.said().last(), "ZORBATEL 1");
        QCOMPARE(p.speaker().said.back().locale, "en");

        Form &window = p.f->open(1, p.f->showing(1, {1}));
        window.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.window()));
        const QStringList before = p.said();
        window.giveFocus(&p.f->answerButton(window, 2));
        QCOMPARE(p.said(), before);
        F::key(window, Qt::Key_Right);
        QCOMPARE(p.said().last(), "inside both lines");
    }

    // The pointer resting on an answer or a symbol says its name; passing
    // over it, or resting on another control, says nothing.
    void pointerRestingOnAnAnswerSaysIt()
    {
        SpeakingProgram p(2, QStringLiteral("English"));
        F &f = *p.f;
        Form &table = f.open(6);
        QWidget *symbol = f.symbol(table, 3).widget();
        pointerEnters(*symbol);
        QTRY_COMPARE(p.said().value(0), "inside both lines");
        F::returnToMenu(table);

        Form &answers = f.open(1, f.showing(1, {1}));
        const QStringList before = p.said();
        QWidget *red = f.answerButton(answers, 1).widget();
        QWidget *goOn = F::control(answers, names::exercise::GoOn).widget();
        pointerEnters(*goOn);
        QTest::qWait(int(SpokenControls::Rest.count()) * 2);
        QCOMPARE(p.said(), before);
        pointerEnters(*red);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(red, &leave);
        QTest::qWait(int(SpokenControls::Rest.count()) * 2);
        QCOMPARE(p.said(), before);
        pointerEnters(*red);
        QTRY_COMPARE(p.said().last(), "inside the red line");
    }

private:
    // What the window system sends as the pointer comes onto `control`.
    static void pointerEnters(QWidget &control)
    {
        const QPointF middle = QRectF(control.rect()).center();
        QEnterEvent enter(middle, control.mapTo(control.window(), middle), control.mapToGlobal(middle));
        QCoreApplication::sendEvent(&control, &enter);
    }
};

QTEST_MAIN(SpokenLessonTest)
#include "SpokenLessonTest.moc"
