// Time of one question cycle in each kind of exercise window of both
// programs, offscreen: the right answer (one button, or a drop on each of the
// five rows), "avanti", and the new question painted.
#include "support/DrivenProgram.h"
#include "support/Figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

using namespace zorbatel;
using zorbatel::bench::DrivenProgram;

namespace {

constexpr int Cycles = 1000;
constexpr double TargetMilliseconds = 4;
// Seven wrong answers keep every progression test false for good, so
// "avanti" always asks again in the same window.
constexpr int WrongAnswersThatHoldTheWindow = 7;

double medianCycle(DrivenProgram &driven, int exercise)
{
    ExerciseWindow &window = driven.exercise(exercise);
    window.show();
    for (int i = 0; i < WrongAnswersThatHoldTheWindow; ++i)
        DrivenProgram::answerWrong(window);
    std::vector<double> cycles;
    QElapsedTimer timer;
    for (int i = 0; i < Cycles; ++i) {
        timer.start();
        DrivenProgram::answerRight(window);
        DrivenProgram::goOn(window);
        const QPixmap painted = window.window()->grab();
        cycles.push_back(timer.nsecsElapsed() / 1e6);
        if (i % 100 == 0)
            driven.forgetRecords();
    }
    window.close();
    DrivenProgram::settle();
    return bench::median(cycles);
}

void measureEdition(Edition edition, const QString &programName)
{
    DrivenProgram driven(edition, QStringLiteral(ZORBATEL_PROGRAM_DIR));
    driven.start().close();
    const struct {
        QString label;
        int exercise;
    } kinds[] = {{QStringLiteral("answer-button window (exercise 1)"), 1},
                 {QStringLiteral("drag-and-drop window (exercise 6)"), 6}};
    for (const auto &kind : kinds)
        bench::printFigure(programName + QStringLiteral(" question cycle, ") + kind.label,
                           medianCycle(driven, kind.exercise), QStringLiteral("ms"), TargetMilliseconds);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DrivenProgram::forEachEdition(measureEdition);
    return 0;
}
