// Time of one translation walk with the language file in use (a shipped
// one: the desktop's Italian unless a choice is stored) over each kind of
// edition 2 window, as the program does at every Load: read and parse the
// file, then set the texts of every control. The 64,000-byte case is translate_bench.
#include "support/Figures.h"

#include "shell/Main.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

constexpr int Walks = 500;
constexpr double TargetMilliseconds = 2;

double medianWalk(language::LanguageModule &language, Form &window)
{
    window.show();
    std::vector<double> walks;
    QElapsedTimer timer;
    for (int i = 0; i < Walks; ++i) {
        timer.start();
        language.TranslateWindow(window);
        walks.push_back(timer.nsecsElapsed() / 1e6);
    }
    window.close();
    ProgramFixture::settle();
    return bench::median(walks);
}

}  // namespace

int main(int argc, char *argv[])
{
    // With no language chosen the program speaks the desktop's; a desktop
    // without one would leave nothing to translate.
    qputenv("LANGUAGE", "it");
    QApplication app(argc, argv);
    ProgramFixture driven(2);
    driven.services.folder = QStringLiteral(ZORBATEL_PROGRAM_DIR);
    Main(driven.program, false);
    language::LanguageModule &language = static_cast<edition2::Edition2 &>(driven.editionObject()).language();
    if (language.LanguageString(QStringLiteral("0001")).isEmpty()) {
        std::fprintf(stderr, "no language file in use: nothing to measure\n");
        return 1;
    }
    driven.startWindow().close();
    ProgramFixture::settle();
    const struct {
        QString label;
        Form &window;
    } kinds[] = {{QStringLiteral("start window"), driven.startWindow()},
                 {QStringLiteral("menu window"), driven.menu()},
                 {QStringLiteral("answer-button window"), driven.window(1)},
                 {QStringLiteral("drag-and-drop window"), driven.window(6)}};
    for (const auto &kind : kinds)
        bench::printFigure(QStringLiteral("zorbatel2 TranslateWindow, its language file, ") + kind.label,
                           medianWalk(language, kind.window), QStringLiteral("ms"), TargetMilliseconds);
    return 0;
}
