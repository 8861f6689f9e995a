// Time to open each kind of window of both programs, offscreen: Load and
// Activate (show), then the first paint of the whole window (grab).
#include "support/DrivenProgram.h"
#include "support/Figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

using namespace zorbatel;
using zorbatel::bench::DrivenProgram;

namespace {

constexpr int Repeats = 30;
constexpr double TargetMilliseconds = 8;

struct Kind {
    QString label;
    QStringList windows;
};

QList<Kind> windowKinds()
{
    QStringList answers, drags;
    for (int n = 1; n <= 5; ++n)
        answers << QStringLiteral("FormZorbatel%1").arg(n);
    for (int n = 6; n <= 10; ++n)
        drags << QStringLiteral("FormZorbatel%1").arg(n);
    return {{QStringLiteral("start window"), {QStringLiteral("FormAvvio")}},
            {QStringLiteral("menu window"), {QStringLiteral("FormMenu")}},
            {QStringLiteral("answer-button window"), answers},
            {QStringLiteral("drag-and-drop window"), drags}};
}

struct Opening {
    double show = 0;
    double paint = 0;
};

Opening openAndPaint(Form &window)
{
    QElapsedTimer timer;
    timer.start();
    window.show();
    const qint64 shown = timer.nsecsElapsed();
    const QPixmap painted = window.window()->grab();
    const qint64 total = timer.nsecsElapsed();
    window.close();
    DrivenProgram::settle();
    return {shown / 1e6, (total - shown) / 1e6};
}

void measureEdition(Edition edition, const QString &programName)
{
    DrivenProgram driven(edition, QStringLiteral(ZORBATEL_PROGRAM_DIR));
    for (Form *window : driven.program().loadedForms())
        window->close();
    DrivenProgram::settle();

    for (const Kind &kind : windowKinds()) {
        std::vector<double> shows, paints, totals;
        double coldest = 0;
        for (const QString &name : kind.windows) {
            Form &window = *driven.program().form(name);
            const Opening cold = openAndPaint(window);
            coldest = std::max(coldest, cold.show + cold.paint);
            for (int i = 0; i < Repeats; ++i) {
                const Opening warm = openAndPaint(window);
                shows.push_back(warm.show);
                paints.push_back(warm.paint);
                totals.push_back(warm.show + warm.paint);
            }
            driven.forgetRecords();
        }
        const QString prefix = programName + u' ' + kind.label;
        bench::printInfo(prefix + QStringLiteral(": Load + Activate"), bench::median(shows), QStringLiteral("ms"));
        bench::printInfo(prefix + QStringLiteral(": first paint"), bench::median(paints), QStringLiteral("ms"));
        bench::printInfo(prefix + QStringLiteral(": first opening in the run"), coldest, QStringLiteral("ms"));
        bench::printFigure(prefix + QStringLiteral(" opened and painted"), bench::median(totals), QStringLiteral("ms"),
                           TargetMilliseconds);
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DrivenProgram::forEachEdition(measureEdition);
    return 0;
}
