// Time of one translation walk with the language file in use (a shipped
// one: the desktop's Italian unless a choice is stored) over each kind of
// edition 2 window, as the program does at every Load: read and parse the
// file, then set the texts of every control. The 64,000-byte case is translate_bench.
#include "support/DrivenProgram.h"
#include "support/Figures.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace zorbatel;
using zorbatel::bench::DrivenProgram;

namespace {

constexpr int Walks = 500;
constexpr double TargetMilliseconds = 2;

double medianWalk(LanguageSupport &language, Form &window)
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
    DrivenProgram::settle();
    return bench::median(walks);
}

}  // namespace

int main(int argc, char *argv[])
{
    // With no language chosen the program speaks the desktop's; a desktop
    // without one would leave nothing to translate.
    qputenv("LANGUAGE", "it");
    QApplication app(argc, argv);
    DrivenProgram driven(Edition::Two, QStringLiteral(ZORBATEL_PROGRAM_DIR));
    Program &program = driven.program();
    if (program.language->LanguageString(QStringLiteral("0001")).isEmpty()) {
        std::fprintf(stderr, "no language file in use: nothing to measure\n");
        return 1;
    }
    for (Form *window : program.loadedForms())
        window->close();
    DrivenProgram::settle();
    const struct {
        QString label;
        QString window;
    } kinds[] = {{QStringLiteral("start window"), QStringLiteral("FormAvvio")},
                 {QStringLiteral("menu window"), QStringLiteral("FormMenu")},
                 {QStringLiteral("answer-button window"), QStringLiteral("FormZorbatel1")},
                 {QStringLiteral("drag-and-drop window"), QStringLiteral("FormZorbatel6")}};
    for (const auto &kind : kinds)
        bench::printFigure(QStringLiteral("zorbatel2 TranslateWindow, its language file, ") + kind.label,
                           medianWalk(*program.language, *program.form(kind.window)), QStringLiteral("ms"),
                           TargetMilliseconds);
    return 0;
}
