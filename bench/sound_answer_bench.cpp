// Time of an answer with the sounds on and a sound server that takes the
// connection and never answers, both programs, offscreen, through the real
// desktop services, sound module and sounds: the click, the window painted
// (grab) and the next posted event served. The first answer starts the
// audio system; the others play their sounds while it is still stuck. The
// same answers without sounds come first, as the figures to compare with.
#include "shell/services/DesktopServices.h"
#include "support/DrivenProgram.h"
#include "support/Figures.h"
#include "tests/support/NextEvent.h"
#include "tests/support/StalledAudioServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <functional>

using namespace zorbatel;
using zorbatel::bench::DrivenProgram;

namespace {

constexpr int Answers = 400;
// Each first answer with a program of its own; its sound thread, stuck like
// the first one, takes a second to give up when the program goes.
constexpr int FirstAnswers = 10;
constexpr double OneFrameMilliseconds = 16.7;

double timedAnswer(ExerciseWindow &window, void (*answer)(ExerciseWindow &))
{
    QElapsedTimer timer;
    timer.start();
    answer(window);
    const QPixmap painted = window.window()->grab();
    testing::serveNextEvent();
    return timer.nsecsElapsed() / 1e6;
}

void answerWrong(ExerciseWindow &window) { DrivenProgram::answerWrong(window); }
void answerRight(ExerciseWindow &window) { DrivenProgram::answerRight(window); }

struct Figures {
    double first = 0;  // the answer that starts the audio system
    std::vector<double> others;
};

// The first answer, then `more` right and wrong answers by turns.
Figures answers(DrivenProgram &driven, int more)
{
    driven.start().close();
    ExerciseWindow &window = driven.exercise(1);
    window.show();
    Figures figures;
    figures.first = timedAnswer(window, answerWrong);
    for (int i = 0; i < more / 2; ++i) {
        figures.others.push_back(timedAnswer(window, answerRight));
        DrivenProgram::goOn(window);
        figures.others.push_back(timedAnswer(window, answerWrong));
        if (i % 100 == 0)
            driven.forgetRecords();
    }
    window.close();
    DrivenProgram::settle();
    return figures;
}

// The figures of the first of `FirstAnswers` programs that `answerIn` makes
// and answers in, and the first answer of each.
std::pair<Figures, std::vector<double>> firstAnswers(const std::function<Figures(int more)> &answerIn)
{
    Figures whole;
    std::vector<double> firsts;
    for (int i = 0; i < FirstAnswers; ++i) {
        const Figures figures = answerIn(i == 0 ? Answers : 0);
        firsts.push_back(figures.first);
        if (i == 0)
            whole = figures;
    }
    return {whole, firsts};
}

void measureEdition(Edition edition, const QString &programName)
{
    // Without sounds first: the same answers with the pictures and fonts
    // already at hand, to compare with.
    const auto [without, firstWithout] = firstAnswers([&](int more) {
        DrivenProgram silent(edition, QStringLiteral(ZORBATEL_PROGRAM_DIR));
        return answers(silent, more);
    });
    const auto [with, firstWith] = firstAnswers([&](int more) {
        // The benchmark runs from the program folder, beside the sound module and sounds.
        DesktopServices services(programName);
        DrivenProgram driven(edition, services);
        return answers(driven, more);
    });

    const QString name = programName + QStringLiteral(" answer, ");
    bench::printFigure(name + QStringLiteral("stalled server, first (starts the audio), median"),
                       bench::median(firstWith), QStringLiteral("ms"), OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server, median"), bench::median(with.others),
                       QStringLiteral("ms"), OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server, slowest of %1").arg(Answers),
                       *std::max_element(with.others.begin(), with.others.end()), QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printInfo(name + QStringLiteral("no sound, first, median"), bench::median(firstWithout),
                     QStringLiteral("ms"));
    bench::printInfo(name + QStringLiteral("no sound, median"), bench::median(without.others), QStringLiteral("ms"));
    bench::printInfo(name + QStringLiteral("no sound, slowest of %1").arg(Answers),
                     *std::max_element(without.others.begin(), without.others.end()), QStringLiteral("ms"));
}

}  // namespace

int main(int argc, char *argv[])
{
    // Before anything reaches for the audio system.
    const testing::StalledAudioServer server;
    if (!server.listening())
        qFatal("cannot make the stalled sound server");
    QApplication app(argc, argv);
    DrivenProgram::forEachEdition(measureEdition);
    return 0;
}
