// What a lesson leaves in the record file: exactly one line per visit, an
// interim line each minute while something happens, and after a kill the
// visit up to its last minute.
#include "tests/record/RecordTestSupport.h"
#include "tests/support/FixtureFiles.h"

#include "shell/record/RecordFile.h"
#include "shell/record/RecordJournal.h"
#include "shell/record/RecordLine.h"
#include "shell/record/RecordReader.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace zorbatel;
using namespace zorbatel::record;
using zorbatel::testing::fileContents;
using zorbatel::testing::ManualTicker;
using zorbatel::testing::ScriptedSources;
using zorbatel::testing::ScriptedWindow;

namespace {

// The lines after the header.
QList<QByteArray> recordedLines(const QString &path)
{
    // Returns a marker line instead of the lines when the header is missing or the last line has
    // no newline, so the test's comparison shows which one went wrong.
    QList<QByteArray> lines = fileContents(path).split('\n');
    if (lines.isEmpty() || lines.takeFirst() != RecordHeader)
        return {QByteArrayLiteral("no header")};
    // A file that ends in a newline splits into a last empty element; anything else means the last
    // line was cut off.
    if (lines.takeLast() != "")
        return {QByteArrayLiteral("last line cut short")};
    return lines;
}

// A recorder writing into a file of a temporary folder, on a scripted clock.
class Lesson {
public:
    // Members are built in declaration order: the folder before the path inside it, the warning
    // list before the journal whose callback fills it, the clock and ticker before the recorder,
    // and the recorder before the window that drives it. Destruction runs in reverse, so the
    // recorder goes before its journal.
    explicit Lesson(const QString &child = QStringLiteral("Anna"))
        : file_(dir_.filePath(QStringLiteral("zorbatel/record.csv"))),
          journal_(RecordFile(file_), QStringLiteral("zorbatel2"), [this](const QString &line) { warnings_ << line; }),
          recorder_(journal_, ticker_, clock_.sources(), QStringLiteral("zorbatel2"), child),
          window_(recorder_, ticker_)
    {}

    // Plays the events in order and stops at the first one the window refuses, returning false.
    bool play(const QStringList &events)
    {
        for (const QString &event : events) {
            if (!window_.play(event))
                return false;
        }
        return true;
    }
    QList<QByteArray> lines() const { return recordedLines(file_); }
    const QString &file() const { return file_; }
    VisitRecorder &recorder() { return recorder_; }
    const ManualTicker &ticker() const { return ticker_; }
    const QStringList &warnings() const { return warnings_; }

private:
    QTemporaryDir dir_;
    QString file_;
    QStringList warnings_;
    ScriptedSources clock_;
    ManualTicker ticker_;
    RecordJournal journal_;
    VisitRecorder recorder_;
    ScriptedWindow window_;
};

QString childProgram() { return QStringLiteral(RECORD_CHILD); }

}  // namespace

class VisitRecorderTest : public QObject {
    Q_OBJECT
private slots:
    void visitsGiveExactlyTheirLines_data();
    void visitsGiveExactlyTheirLines();
    void interimLineOnlyWhenSomethingHappened();
    void newVisitEndsTheOneGoingOn();
    void callsOutsideAVisitChangeNothing();
    void closingTheProgramEndsTheVisit();
    void killedDuringAVisit_data();
    void killedDuringAVisit();
};

void VisitRecorderTest::visitsGiveExactlyTheirLines_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<QByteArray>>("lines");
    // The clock moves ten seconds at each reading: at the start and at each line.
    QTest::newRow("right answers by tap") << "Anna" << QStringList{"start 1", "right tap", "right tap", "end"}
                                          << QList<QByteArray>{"zorbatel2,Anna,1,2024-03-05 09:00:00,2024-03-05 "
                                                               "09:00:10,2,0,0,2,0,0,0,0,2,0,Italiano,v1,done"};
    // After the two times the columns are right, wrong, drag, tap, keyboard, switch, resets, moved
    // on, and shown right and wrong; here 1 right and 2 wrong, all three by drag.
    QTest::newRow("wrong drops") << "Anna" << QStringList{"start 6", "wrong drag", "right drag", "wrong drag", "end"}
                                 << QList<QByteArray>{"zorbatel2,Anna,6,2024-03-05 09:00:00,2024-03-05 "
                                                      "09:00:10,1,2,3,0,0,0,0,0,1,2,Italiano,v1,done"};
    QTest::newRow("each way of playing")
        << "Anna" << QStringList{"start 2", "right keyboard", "wrong switch", "right tap", "right drag", "end"}
        << QList<QByteArray>{"zorbatel2,Anna,2,2024-03-05 09:00:00,2024-03-05 09:00:10,3,1,1,1,1,1,0,0,3,1,Italiano,"
                             "v1,done"};
    // After the reset the shown counts start again: 2 right and 1 wrong in all, 3 taps and 1
    // reset, but shown 1/0 for the one right answer after it.
    QTest::newRow("reset") << "Anna" << QStringList{"start 3", "right tap", "wrong tap", "reset", "right tap", "end"}
                           << QList<QByteArray>{"zorbatel2,Anna,3,2024-03-05 09:00:00,2024-03-05 "
                                                "09:00:10,2,1,0,3,0,0,1,0,1,0,Italiano,v1,done"};
    QStringList tenRight{"start 5"};
    for (int n = 0; n < 10; ++n)
        tenRight << "right tap";
    // Ten right taps and a move on close exercise 5 with moved on 1; the next visit gets the key
    // v2 and starts at the clock's next reading, ten seconds after the first one ended.
    QTest::newRow("moved on, then the next exercise")
        << "Anna" << (tenRight + QStringList{"moved", "start 6", "end"})
        << QList<QByteArray>{
               "zorbatel2,Anna,5,2024-03-05 09:00:00,2024-03-05 09:00:10,10,0,0,10,0,0,0,1,10,0,Italiano,v1,done",
               "zorbatel2,Anna,6,2024-03-05 09:00:20,2024-03-05 09:00:30,0,0,0,0,0,0,0,0,0,0,Italiano,v2,done"};
    // An empty name is written as an empty field.
    QTest::newRow("no answers, no name")
        << "" << QStringList{"start 4", "end"}
        << QList<QByteArray>{
               "zorbatel2,,4,2024-03-05 09:00:00,2024-03-05 09:00:10,0,0,0,0,0,0,0,0,0,0,Italiano,v1,done"};
    // A name that holds a comma is quoted, as CSV needs.
    QTest::newRow("name with a comma") << "Rossi, Chiara" << QStringList{"start 1", "end"}
                                       << QList<QByteArray>{
                                              "zorbatel2,\"Rossi, Chiara\",1,2024-03-05 09:00:00,2024-03-05 "
                                              "09:00:10,0,0,0,0,0,0,0,0,0,0,Italiano,v1,done"};
}

void VisitRecorderTest::visitsGiveExactlyTheirLines()
{
    QFETCH(QString, child);
    QFETCH(QStringList, events);
    QFETCH(QList<QByteArray>, lines);
    Lesson lesson(child);
    QVERIFY(lesson.play(events));
    QCOMPARE(lesson.lines(), lines);
    // The journal gave no warning, and the minute ticker stopped once the visit ended.
    QVERIFY(lesson.warnings().isEmpty());
    QVERIFY(!lesson.ticker().running());
}

// Once a minute a visit going on is written again, only when something
// happened since its last line: a computer left on an exercise adds nothing.
void VisitRecorderTest::interimLineOnlyWhenSomethingHappened()
{
    Lesson lesson;
    // A minute with nothing new writes nothing, so the file is not even created, yet the ticker
    // keeps running while the visit is open.
    QVERIFY(lesson.play({"start 1", "minute"}));
    QVERIFY(lesson.ticker().running());
    QVERIFY(!QFile::exists(lesson.file()));
    // Worked: a right tap and a minute give the first open line; the next minute, with nothing
    // new, adds none; the wrong key and a minute give the second; the end gives the done line.
    // Each line ends ten seconds after the one before.
    QVERIFY(lesson.play({"right tap", "minute", "minute", "wrong keyboard", "minute", "end"}));
    QCOMPARE(lesson.lines(),
             (QList<QByteArray>{
                 "zorbatel2,Anna,1,2024-03-05 09:00:00,2024-03-05 09:00:10,1,0,0,1,0,0,0,0,1,0,Italiano,v1,open",
                 "zorbatel2,Anna,1,2024-03-05 09:00:00,2024-03-05 09:00:20,1,1,0,1,1,0,0,0,1,1,Italiano,v1,open",
                 "zorbatel2,Anna,1,2024-03-05 09:00:00,2024-03-05 09:00:30,1,1,0,1,1,0,0,0,1,1,Italiano,v1,done"}));
    // Read back, the three lines are one visit, and it is the finished one.
    const RecordReading read = readRecordFiles({lesson.file()}, "zorbatel2", [](const QString &) {});
    QCOMPARE(read.visits.size(), size_t(1));
    QVERIFY(read.visits[0].visit.finished);
}

void VisitRecorderTest::newVisitEndsTheOneGoingOn()
{
    Lesson lesson;
    // Starting exercise 2 during exercise 1 writes 1's done line first; the visits get the keys v1
    // and v2.
    QVERIFY(lesson.play({"start 1", "right tap", "start 2", "wrong tap", "end"}));
    const QList<QByteArray> lines = lesson.lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("zorbatel2,Anna,1,") && lines[0].endsWith(",v1,done"));
    QVERIFY(lines[1].startsWith("zorbatel2,Anna,2,") && lines[1].endsWith(",v2,done"));
}

void VisitRecorderTest::callsOutsideAVisitChangeNothing()
{
    Lesson lesson;
    // Answers, a reset, a move on, a minute and an end before any start, and a wrong tap after the
    // end, are all ignored; only the empty visit between start and end is written.
    QVERIFY(lesson.play({"right tap", "reset", "moved", "minute", "end", "start 1", "end", "wrong tap", "end"}));
    QCOMPARE(lesson.lines(),
             QList<QByteArray>{
                 "zorbatel2,Anna,1,2024-03-05 09:00:00,2024-03-05 09:00:10,0,0,0,0,0,0,0,0,0,0,Italiano,v1,done"});
}

void VisitRecorderTest::closingTheProgramEndsTheVisit()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("record.csv"));
    {
        // Leaving this block destroys the recorder before its journal, and that writes the visit
        // going on as done.
        RecordJournal journal{RecordFile(file), QStringLiteral("zorbatel2")};
        ManualTicker ticker;
        ScriptedSources clock;
        VisitRecorder recorder(journal, ticker, clock.sources(), QStringLiteral("zorbatel2"), QStringLiteral("Anna"));
        // started takes the exercise, the language and the shown right and wrong at the start, and
        // answered takes the shown counts after the answer. So the line shows 5/1, while right
        // counts just the one answer, by switch.
        recorder.started(9, QStringLiteral("English"), {4, 1});
        recorder.answered(true, AnswerWay::Switch, {5, 1});
    }
    QCOMPARE(recordedLines(file),
             QList<QByteArray>{
                 "zorbatel2,Anna,9,2024-03-05 09:00:00,2024-03-05 09:00:10,1,0,0,0,0,1,0,0,5,1,English,v1,done"});
}

void VisitRecorderTest::killedDuringAVisit_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("kept");  // "exercise right wrong state" of each visit read
    // The minute's open line holds 2 right; the wrong tap after it is lost with the kill.
    QTest::newRow("after a minute") << QStringList{"start 1", "right tap", "right tap", "minute", "wrong tap"}
                                    << QStringList{"1 2 0 open"};
    // The first visit's done line stays; the second visit had no minute yet, so nothing of it is
    // in the file.
    QTest::newRow("before the first minute")
        << QStringList{"start 1", "right tap", "end", "start 2", "wrong drag"} << QStringList{"1 1 0 done"};
    // Right and wrong count all of the visit's answers, not the shown ones, so the reset leaves
    // right at 1.
    QTest::newRow("after two minutes") << QStringList{"start 3", "right keyboard", "minute",
                                                      "reset",   "wrong tap",      "minute"}
                                       << QStringList{"3 1 1 open"};
}

// A real program killed (SIGKILL) while a child plays: what it wrote
// stays whole, and the report counts the visit up to its last minute.
void VisitRecorderTest::killedDuringAVisit()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zorbatel/record.csv"));
    QProcess child;
    // The helper program runs a lesson on the file for the named child and reads one event per
    // line from its standard input.
    child.start(childProgram(), {"lesson", file, "Anna"});
    QVERIFY(child.waitForStarted());
    for (const QString &event : events) {
        child.write(event.toUtf8() + '\n');
        // Each event waits for the helper's "ok", so the kill comes only after every event has
        // been handled.
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine(), QByteArray("ok\n"));
    }
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    // SIGKILL gives the process no chance to end the visit, and Qt reports it as a crash exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QStringList warnings;
    const RecordReading read =
        readRecordFiles({file}, "zorbatel2", [&warnings](const QString &line) { warnings << line; });
    // The file must read without a single warning, so no line was left cut in half.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    QStringList visits;
    for (const RecordedVisit &recorded : read.visits) {
        const VisitRecord &visit = recorded.visit;
        visits << QStringLiteral("%1 %2 %3 %4")
                      .arg(visit.exercise)
                      .arg(visit.right)
                      .arg(visit.wrong)
                      .arg(visit.finished ? "done" : "open");
    }
    QCOMPARE(visits, kept);
}

QTEST_GUILESS_MAIN(VisitRecorderTest)
#include "VisitRecorderTest.moc"
