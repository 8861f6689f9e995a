// Resident memory of a program at its menu, and what 10,000 cycles of
// opening an exercise window from the menu and going back add to it; in
// process and offscreen. The real programs' memory at the menu under X is
// measured by startup/startup_bench.sh.
#include "support/Figures.h"

#include "shell/Main.h"
#include "tests/support/ProgramFixture.h"

#include "shell/exercise/ExerciseWindow.h"

#include <QApplication>
#include <QLocale>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

constexpr int ExerciseCount = 10;
constexpr double TargetGrowthMiB = 2;

void cycle(ProgramFixture &driven, int exercise)
{
    ProgramFixture::returnToMenu(driven.openFromMenu(exercise));
    ProgramFixture::settle();
}

void measureEdition(int edition, const QString &programName, int cycles)
{
    ProgramFixture driven(edition);
    driven.services.folder = QStringLiteral(ZORBATEL_PROGRAM_DIR);
    Main(driven.program, false);
    ProgramFixture::click(driven.startWindow(), names::start::Go);
    ProgramFixture::settle();
    bench::printInfo(programName + QStringLiteral(" in-process (offscreen), at the menu"), bench::residentMiB(),
                     QStringLiteral("MiB"));
    // Every window once, so that what is made once per run is there already.
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise)
        cycle(driven, exercise);
    driven.forgetRecords();
    const double before = bench::residentMiB();
    for (int i = 0; i < cycles; ++i) {
        cycle(driven, i % ExerciseCount + 1);
        driven.forgetRecords();
    }
    const double after = bench::residentMiB();
    const QString cyclesText = QLocale(QLocale::English).toString(cycles);
    bench::printInfo(programName + QStringLiteral(" at the menu after %1 exercise windows").arg(cyclesText), after,
                     QStringLiteral("MiB"));
    bench::printFigure(programName + QStringLiteral(" growth over %1 open/close cycles").arg(cyclesText),
                       after - before, QStringLiteral("MiB"), TargetGrowthMiB);
}

}  // namespace

// memory_bench PROGRAM [CYCLES]: one program a process (zorbatel2 or
// zorbatel), so that neither's memory counts for the other; CYCLES for
// profiling runs.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("zorbatel2");
    const int cycles = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    measureEdition(program == QLatin1String("zorbatel") ? 1 : 2, program, cycles);
    return 0;
}
