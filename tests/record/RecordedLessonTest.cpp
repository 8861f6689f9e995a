// A lesson played in either program, followed by the teacher's record from
// beside the exercise windows: each visit gives exactly one line, with its
// answers by the way they were given (a drop, a tap, a key, a switch), its
// resets and its move on to the next exercise.
#include "tests/support/ProgramFixture.h"

#include "shell/exercise/RecordedLesson.h"
#include "shell/forms/InputWayTracker.h"
#include "shell/record/LessonRecord.h"
#include "shell/record/RecordLine.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zorbatel;
using namespace zorbatel::record;
using namespace zorbatel::testing;
using F = ProgramFixture;

namespace {

const QString Child = QStringLiteral("Anna");

// The lines of a record file, each as the report reads it.
std::vector<VisitRecord> lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<VisitRecord> visits;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (const auto visit = parseVisitLine(line))
            visits.push_back(*visit);
    }
    return visits;
}

// One program whose lesson is recorded into `file`.
struct RecordedProgram {
    RecordedProgram(int edition, const QString &file)
        : f(edition), record(f.editionObject().programName(), {true, Child}, file), lesson(f.program, record, ways)
    {
        f.spreadValues();
    }

    F f;
    LessonRecord record;
    InputWayTracker ways;
    RecordedLesson lesson;
};

// What a line says of its visit.
QString summary(const VisitRecord &visit)
{
    return QStringLiteral("exercise %1: right %2 wrong %3; drag %4 tap %5 keyboard %6 switch %7; reset %8 moved on %9; "
                          "shown %10/%11")
        .arg(visit.exercise)
        .arg(visit.right)
        .arg(visit.wrong)
        .arg(visit.byWay[0])
        .arg(visit.byWay[1])
        .arg(visit.byWay[2])
        .arg(visit.byWay[3])
        .arg(visit.resets)
        .arg(int(visit.movedOn))
        .arg(visit.shown.right)
        .arg(visit.shown.wrong);
}

// A press of Space where the child's focus is put first.
void keyOn(Form &window, Control &control)
{
    window.giveFocus(&control);
    F::key(window, Qt::Key_Space);
}

// A drag as the child makes it: the button pressed on the symbol and held
// while the pointer moves away (the drag itself, a loop of the window
// system's, is left out), then the box hands the drop on.
void dragOnto(Control &box, Control &symbol)
{
    QWidget *picture = symbol.widget();
    const QPointF start = picture->rect().center();
    const QPointF away = start + QPointF(QApplication::startDragDistance() + 1, 0);
    QMouseEvent press(QEvent::MouseButtonPress, start, picture->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, away, picture->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture->window(), &press);
    QApplication::sendEvent(picture->window(), &move);
    F::drop(box, symbol);
}

// One answer on the open window, right or wrong, given the named way: the
// window's one question, or the first open row of its table.
void answer(RecordedProgram &p, bool right, const QString &way)
{
    Form &window = *p.f.openExercise();
    for (const auto &[row, region] : p.f.shownRegions(window)) {
        const int code = right ? region : (region + 1) % p.f.regionCount();
        if (F::isAnswerWindow(window)) {
            Control &button = p.f.answerButton(window, code);
            way == u"tap" ? F::click(button) : keyOn(window, button);
            return;
        }
        Control &box = F::box(window, row);
        if (!box.isEnabled())
            continue;
        Control &symbol = p.f.symbol(window, code);
        if (way == u"drag") {
            dragOnto(box, symbol);
        } else if (way == u"tap") {
            F::click(symbol);
            F::click(box);
        } else {
            keyOn(window, symbol);
            keyOn(window, box);
        }
        if (!right)
            F::key(window, Qt::Key_Escape);  // the wrong symbol put back
        return;
    }
}

// Plays the steps of a lesson, ';' between them: "open N", "right WAY",
// "wrong WAY" (WAY: tap, key, drag), "next" ("avanti" after a right
// answer), "scan" (keys come from a switch from then on), "reset", "move on"
// (right answers and "avanti" until the next exercise opens) and "leave"
// ("Esci", yes).
void play(RecordedProgram &p, const QString &steps)
{
    for (const QString &step : steps.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(u' ', Qt::SkipEmptyParts);
        if (words[0] == u"open") {
            p.f.open(words[1].toInt());
        } else if (words[0] == u"right" || words[0] == u"wrong") {
            answer(p, words[0] == u"right", words[1]);
        } else if (words[0] == u"next") {
            F::goOn(*p.f.openExercise());
        } else if (words[0] == u"scan") {
            p.ways.setKeysFromSwitch(true);
        } else if (words[0] == u"reset") {
            F::click(*p.f.openExercise(), names::exercise::Reset);
        } else if (step.trimmed() == u"move on") {
            Form &window = *p.f.openExercise();
            while (window.isLoaded()) {
                p.f.answerRight(window);
                F::goOn(window);
            }
        } else if (words[0] == u"leave") {
            F::returnToMenu(*p.f.openExercise());
        } else {
            qFatal("no step %s", qPrintable(step));
        }
        F::settle();
    }
}

}  // namespace

class RecordedLessonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void eachVisitGivesItsLine_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("lines");
        for (const int edition : {1, 2}) {
            const auto row = [edition](const char *name) -> QTestData & {
                return QTest::addRow("edition %d: %s", edition, name);
            };
            row("taps") << edition << "open 1; wrong tap; right tap; leave"
                        << QStringList{"exercise 1: right 1 wrong 1; drag 0 tap 2 keyboard 0 switch 0; reset 0 moved "
                                       "on 0; shown 1/1"};
            row("keys") << edition << "open 3; wrong key; right key; next; right key; leave"
                        << QStringList{"exercise 3: right 2 wrong 1; drag 0 tap 0 keyboard 3 switch 0; reset 0 moved "
                                       "on 0; shown 2/1"};
            row("a switch") << edition << "scan; open 2; wrong key; right key; leave"
                            << QStringList{"exercise 2: right 1 wrong 1; drag 0 tap 0 keyboard 0 switch 2; reset 0 "
                                           "moved on 0; shown 1/1"};
            row("a table, every way") << edition
                                      << "open 6; wrong drag; right drag; right tap; wrong key; right key; leave"
                                      << QStringList{"exercise 6: right 3 wrong 2; drag 2 tap 1 keyboard 2 switch 0; "
                                                     "reset 0 moved on 0; shown 3/2"};
            row("a reset") << edition << "open 1; wrong tap; right tap; reset; next; wrong tap; leave"
                           << QStringList{"exercise 1: right 1 wrong 2; drag 0 tap 3 keyboard 0 switch 0; reset 1 "
                                          "moved on 0; shown 0/1"};
            row("moving on") << edition << "open 1; wrong tap; move on; right tap; leave"
                             << QStringList{"exercise 1: right 11 wrong 1; drag 0 tap 12 keyboard 0 switch 0; reset 0 "
                                            "moved on 1; shown 11/1",
                                            "exercise 2: right 1 wrong 0; drag 0 tap 1 keyboard 0 switch 0; reset 0 "
                                            "moved on 0; shown 1/0"};
        }
    }

    void eachVisitGivesItsLine()
    {
        QFETCH(int, edition);
        QFETCH(QString, steps);
        QFETCH(QStringList, lines);
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("record.csv"));
        RecordedProgram p(edition, file);
        play(p, steps);
        QStringList recorded;
        for (const VisitRecord &visit : ::lines(file)) {
            recorded << summary(visit);
            QCOMPARE(visit.program, p.f.editionObject().programName());
            QCOMPARE(visit.child, Child);
            QCOMPARE(visit.language, QStringLiteral("Italiano"));
            QVERIFY(visit.finished);
        }
        QCOMPARE(recorded, lines);
    }

    // The visit going on when the program ends is written as it ends.
    void theVisitGoingOnIsWrittenAtTheEnd()
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("record.csv"));
        {
            RecordedProgram p(2, file);
            play(p, QStringLiteral("open 4; right tap"));
            QVERIFY(lines(file).empty());
        }
        const std::vector<VisitRecord> written = lines(file);
        QCOMPARE(written.size(), size_t(1));
        QCOMPARE(summary(written[0]),
                 QStringLiteral("exercise 4: right 1 wrong 0; drag 0 tap 1 keyboard 0 switch 0; "
                                "reset 0 moved on 0; shown 1/0"));
        QVERIFY(written[0].finished);
    }
};

QTEST_MAIN(RecordedLessonTest)
#include "RecordedLessonTest.moc"
