// What recording adds to an answer as the child sees it: the click, the
// window painted (grab) and the next posted event served, in exercise 1 of
// both programs, offscreen, with the lesson recorded from beside the windows
// (the input tracker and the listener; the file is written when the visit
// ends) and without, rounds of each by turns. On a busy machine the two
// medians differ by more than recording's own work, so that work is timed
// as well: every event of an answer passes the tracker, and the answer
// reaches the listener.
#include "support/AnswerTime.h"
#include "support/Figures.h"

#include "shell/exercise/ExerciseWindow.h"
#include "shell/exercise/RecordedLesson.h"
#include "shell/forms/InputWayTracker.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

constexpr int Rounds = 20;
constexpr int AnswersPerRound = 50;

// Right and wrong answers by turns, each timed.
void answer(ProgramFixture &driven, std::vector<double> &times)
{
    Form &window = driven.showWindow(1);
    for (int i = 0; i < AnswersPerRound / 2; ++i) {
        times.push_back(bench::timedAnswer(window, [&] { driven.answerWrong(window); }));
        times.push_back(bench::timedAnswer(window, [&] { driven.answerRight(window); }));
        ProgramFixture::goOn(window);
    }
    driven.forgetRecords();
    window.close();
    ProgramFixture::settle();
}

// Counts the events that reach the application's filters.
class EventCount : public QObject {
public:
    EventCount() { qApp->installEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++events;
        return false;
    }
};

// The time of sending `count` events to an object, each through the filters.
double sendingMs(int count)
{
    QObject target;
    QEvent event(QEvent::User);
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < count; ++n)
        QCoreApplication::sendEvent(&target, &event);
    return timer.nsecsElapsed() / 1e6;
}

struct Recorded {
    Recorded(ProgramFixture &driven, const QString &file)
        : record(driven.editionObject().programName(), {true, QStringLiteral("Anna")}, file),
          lesson(driven.program, record, ways)
    {}
    record::LessonRecord record;
    InputWayTracker ways;
    RecordedLesson lesson;
};

void measureEdition(int edition)
{
    ProgramFixture driven(edition);
    driven.spreadValues();
    const QTemporaryDir dir;
    std::vector<double> plain, recorded;
    const auto answerRecorded = [&] {
        const Recorded recording(driven, dir.filePath(QStringLiteral("record.csv")));
        answer(driven, recorded);
    };
    for (int round = 0; round < Rounds; ++round) {
        if (round % 2)
            answerRecorded();
        answer(driven, plain);
        if (round % 2 == 0)
            answerRecorded();
    }
    const QString name = driven.editionObject().programName() + QStringLiteral(" answer painted, ");
    const double without = bench::median(plain);
    const double with = bench::median(recorded);
    bench::printInfo(name + QStringLiteral("not recorded, median"), without, QStringLiteral("ms"));
    bench::printInfo(name + QStringLiteral("recorded, median"), with, QStringLiteral("ms"));
    bench::printInfo(name + QStringLiteral("recorded less not recorded, median"), with - without, QStringLiteral("ms"));

    // Recording's own work in one answer: its events through the tracker,
    // and the answer through the listener into the visit.
    int events = 0;
    {
        Form &window = driven.showWindow(1);
        const EventCount counted;
        bench::timedAnswer(window, [&] { driven.answerRight(window); });
        events = counted.events;
        window.close();
    }
    constexpr int Sent = 1000000;
    const double bare = sendingMs(Sent);
    const Recorded recording(driven, dir.filePath(QStringLiteral("record.csv")));
    const double tracked = sendingMs(Sent);
    auto &window = static_cast<ExerciseWindow &>(driven.showWindow(1));
    constexpr int Answers = 100000;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < Answers; ++n)
        emit window.answered({.right = n % 2 == 0});
    const double listenerMs = timer.nsecsElapsed() / 1e6 / Answers;
    window.close();
    ProgramFixture::settle();
    bench::printInfo(name + QStringLiteral("events per answer"), events, QString());
    // Within fifty microseconds: nothing a child could see in a frame of 16.7 ms.
    const double ownUs = (events * std::max(0.0, tracked - bare) / Sent + listenerMs) * 1000;
    bench::printFigure(name + QStringLiteral("recording's own work"), ownUs, QStringLiteral("us"), 50);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    measureEdition(2);
    measureEdition(1);
    return 0;
}
