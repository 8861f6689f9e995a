// The teacher's record: a year of visits of a whole class (200,000 lines)
// read into the report, and what recording costs a lesson: one answer
// noted, and one line appended and synced to the disk in the user's data
// folder (at the end of each visit and once a minute while one lasts).
#include "bench/support/Figures.h"

#include "shell/record/HtmlReport.h"
#include "shell/record/RecordFile.h"
#include "shell/record/RecordJournal.h"
#include "shell/record/RecordLine.h"
#include "shell/record/RecordReader.h"
#include "shell/record/ReportModel.h"
#include "shell/record/TextReport.h"
#include "shell/record/VisitRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace zorbatel;
using namespace zorbatel::record;
using zorbatel::bench::median;
using zorbatel::bench::printFigure;
using zorbatel::bench::printInfo;

namespace {

// Lines in the record file that measureReport reads.
constexpr int YearOfLines = 200000;
constexpr int Children = 25;
// Each report is timed this many times and the median is printed.
constexpr int Runs = 5;

// Visits of a class over a school year, every tenth visit also with the
// line written a minute before its end, as a long visit leaves it.
QByteArray yearOfVisits()
{
    // A fixed seed produces the same year on every run, so figures from different runs are
    // comparable.
    QRandomGenerator random(2024);
    const WallSeconds yearStart = wallSeconds(QDateTime(QDate(2023, 9, 11), QTime(8, 30)));
    QByteArray bytes = RecordHeader.toByteArray() + '\n';
    int lines = 0;
    // Visits start 120 s apart and last 60 to 659 s. Every tenth visit adds two lines, and the
    // loop stops once at least YearOfLines lines are written.
    for (int n = 0; lines < YearOfLines; ++n) {
        const int right = random.bounded(30);
        const int wrong = random.bounded(8);
        // About one visit in three is for zorbatel. Each visit id is n written as 16 zero-padded
        // hex digits, so no two visits share an id.
        VisitRecord visit{.program = random.bounded(3) == 0 ? QStringLiteral("zorbatel") : QStringLiteral("zorbatel2"),
                          .child = QStringLiteral("Child %1").arg(random.bounded(Children) + 1),
                          .exercise = random.bounded(10) + 1,
                          .start = yearStart + qint64(n) * 120,
                          .end = yearStart + qint64(n) * 120 + 60 + random.bounded(600),
                          .right = right,
                          .wrong = wrong,
                          .byWay = {0, right + wrong, 0, 0},
                          .movedOn = random.bounded(20) == 0,
                          .shown = {right, wrong},
                          .language = QStringLiteral("Italiano"),
                          .visitId = QStringLiteral("%1").arg(n, 16, 16, QLatin1Char('0'))};
        // This earlier copy stays unfinished and ends 60 s sooner, standing for the line written
        // once a minute during a long visit.
        if (n % 10 == 0) {
            VisitRecord open = visit;
            open.end -= 60;
            bytes += visitLine(open);
            ++lines;
        }
        visit.finished = true;
        bytes += visitLine(visit);
        ++lines;
    }
    return bytes;
}

double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

void measureReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    const QByteArray bytes = yearOfVisits();
    QFile file(path);
    // A short write would time the reading of a partial file, so it stops the program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    printInfo(QStringLiteral("record file of %1 lines, MiB").arg(YearOfLines), double(bytes.size()) / (1 << 20),
              QStringLiteral("MiB"));

    std::vector<double> text, html;
    // Warnings from reading go to stderr instead of being dropped.
    const Warning quiet = [](const QString &line) { std::fprintf(stderr, "%s\n", qPrintable(line)); };
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The text time covers reading, summarizing and formatting together.
        const RecordReading reading = readRecordFiles({path}, QStringLiteral("zorbatel2"), quiet);
        const Report report = summarize(reading.visits);
        const QString table = textReport(report, ReportTexts());
        text.push_back(msSince(timer));
        timer.restart();
        // The page reads the file again instead of reusing reading, so its time also includes a
        // full read.
        const QString page = htmlReport(summarize(readRecordFiles({path}, QStringLiteral("zorbatel2"), quiet).visits),
                                        ReportTexts(), QStringLiteral("it"));
        html.push_back(msSince(timer));
        // Both results are checked, so neither report is left unused.
        if (table.isEmpty() || page.isEmpty())
            qFatal("no report");
    }
    printFigure(QStringLiteral("200,000 lines read into the text report"), median(text), QStringLiteral("ms"), 1000);
    printFigure(QStringLiteral("200,000 lines read into the page"), median(html), QStringLiteral("ms"), 1000);
}

// Nothing is written: the answer is only counted in the visit.
class NoSink : public VisitSink {
public:
    // Each record is discarded, which keeps disk work out of the answer timing.
    void write(const VisitRecord &) override {}
};

class NoTicker : public MinuteTicker {
public:
    // No timer is ever started, so no minute tick runs during the loop.
    void start(std::function<void()>) override {}
    void stop() override {}
};

void measureAnswer()
{
    constexpr int Answers = 1000000;
    NoSink sink;
    NoTicker ticker;
    VisitRecorder recorder(sink, ticker, systemSources(), QStringLiteral("zorbatel2"), QStringLiteral("Anna"));
    // Opens a visit for exercise 1, so the answers below have a visit to be counted in.
    recorder.started(1, QStringLiteral("Italiano"), {});
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < Answers; ++n)
        recorder.answered(n % 3 != 0, AnswerWay::Tap, {n, n / 3});
    // Nanoseconds divided by 1e3 give microseconds, and dividing by Answers gives the time of one
    // answer.
    printFigure(QStringLiteral("one answer recorded"), double(timer.nsecsElapsed()) / 1e3 / Answers,
                QStringLiteral("us"), 1);
}

// In the data folder of the user who runs it, on the disk the records go to.
void measureAppend()
{
    constexpr int Lines = 200;
    // The real data folder is used so that each sync lands on the disk the records go to. The
    // temporary folder made inside it is removed when dir goes out of scope.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir().mkpath(data))
        qFatal("cannot make %s", qPrintable(data));
    QTemporaryDir dir(data + QStringLiteral("/zorbatel-bench-XXXXXX"));
    RecordJournal journal(RecordFile(dir.filePath(QStringLiteral("record.csv"))), QStringLiteral("zorbatel2"));
    std::vector<double> times;
    for (int n = 0; n < Lines; ++n) {
        const VisitRecord visit{.program = QStringLiteral("zorbatel2"),
                                .child = QStringLiteral("Anna"),
                                .exercise = 1,
                                .visitId = QStringLiteral("v%1").arg(n),
                                .finished = true};
        QElapsedTimer timer;
        timer.start();
        journal.write(visit);
        times.push_back(msSince(timer));
    }
    // Sorting puts the slowest time last, where times.back() reads it.
    std::sort(times.begin(), times.end());
    printFigure(QStringLiteral("one visit line appended and synced, median"), median(times), QStringLiteral("ms"), 16);
    printInfo(QStringLiteral("one visit line appended and synced, slowest"), times.back(), QStringLiteral("ms"));
}

}  // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    // The report, then one answer, then the disk append are measured, in that order.
    measureReport();
    measureAnswer();
    measureAppend();
    return 0;
}
