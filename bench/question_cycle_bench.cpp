// Time of one question cycle in each kind of exercise window of both
// programs, offscreen: the right answer (one button, or a drop on each of the
// five rows), "avanti", and the new question painted.
#include "support/Figures.h"

#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

constexpr int Cycles = 1000;
constexpr double TargetMilliseconds = 4;
// Seven wrong answers keep every progression test false for good, so
// "avanti" always asks again in the same window.
constexpr int WrongAnswersThatHoldTheWindow = 7;

double medianCycle(ProgramFixture &driven, int exercise)
{
    Form &window = driven.showWindow(exercise);
    for (int i = 0; i < WrongAnswersThatHoldTheWindow; ++i)
        driven.answerWrong(window);
    std::vector<double> cycles;
    QElapsedTimer timer;
    for (int i = 0; i < Cycles; ++i) {
        timer.start();
        driven.answerRight(window);
        ProgramFixture::goOn(window);
        const QPixmap painted = window.window()->grab();
        cycles.push_back(timer.nsecsElapsed() / 1e6);
        if (i % 100 == 0)
            driven.forgetRecords();
    }
    window.close();
    ProgramFixture::settle();
    return bench::median(cycles);
}

void measureEdition(int edition)
{
    ProgramFixture driven(edition);
    driven.services.folder = QStringLiteral(ZORBATEL_PROGRAM_DIR);
    const QString programName = driven.editionObject().programName();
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
    for (int edition : {2, 1})
        measureEdition(edition);
    return 0;
}
