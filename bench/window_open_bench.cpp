// Time to open each kind of window of both programs, offscreen: Load and
// Activate (show), then the first paint of the whole window (grab).
#include "support/Figures.h"

#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

constexpr int Repeats = 30;
constexpr double TargetMilliseconds = 8;

// A row of the report: answer windows 1 to 5 and drag windows 6 to 10 are pooled under one label
// each.
struct Kind {
    QString label;
    std::vector<Form *> windows;
};

QList<Kind> windowKinds(const ProgramFixture &driven)
{
    std::vector<Form *> answers, drags;
    for (int n = 1; n <= 5; ++n)
        answers.push_back(&driven.window(n));
    for (int n = 6; n <= 10; ++n)
        drags.push_back(&driven.window(n));
    return {{QStringLiteral("start window"), {&driven.startWindow()}},
            {QStringLiteral("menu window"), {&driven.menu()}},
            {QStringLiteral("answer-button window"), answers},
            {QStringLiteral("drag-and-drop window"), drags}};
}

// Milliseconds of one opening, split at the moment show returns.
struct Opening {
    double show = 0;
    double paint = 0;
};

// show is timed first, then grab, which paints the whole top-level window into a pixmap; paint is
// the time between the two marks. Closing and settling come after the second mark, so they are not
// counted.
Opening openAndPaint(Form &window)
{
    QElapsedTimer timer;
    timer.start();
    window.show();
    const qint64 shown = timer.nsecsElapsed();
    const QPixmap painted = window.window()->grab();
    const qint64 total = timer.nsecsElapsed();
    window.close();
    ProgramFixture::settle();
    return {shown / 1e6, (total - shown) / 1e6};
}

// The first opening of each window is its cold one; coldest keeps the largest cold total over the
// kind's windows. The 30 warm openings per window are pooled, so the answer kind's medians are
// taken over 5 × 30 = 150 values.
void measureEdition(int edition)
{
    ProgramFixture driven(edition);
    driven.services.folder = QStringLiteral(ZORBATEL_PROGRAM_DIR);
    const QString programName = driven.editionObject().programName();
    for (const Kind &kind : windowKinds(driven)) {
        std::vector<double> shows, paints, totals;
        double coldest = 0;
        for (Form *each : kind.windows) {
            Form &window = *each;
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
    // Edition 2 is measured before edition 1, each with its own fixture.
    for (int edition : {2, 1})
        measureEdition(edition);
    return 0;
}
