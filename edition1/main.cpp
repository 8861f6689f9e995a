/*
 * Starts edition 1. It turns the arguments into a CommandLine and lets requests that need no
 * window end the run. It then sets up Qt, the desktop services and a Program with edition 1's
 * windows. FontConfigWarmUp is made before QApplication, but the program waits for it only after
 * QApplication exists; the no-display guard is released once QApplication is built.
 */
#include "Windows1.h"

#include "shell/CommandLine.h"
#include "shell/Main.h"
#include "shell/Program.h"
#include "shell/forms/SwitchScanner.h"
#include "shell/services/DesktopServices.h"
#include "shell/services/FontConfigWarmUp.h"
#include "shell/services/NoDisplayGuard.h"

#include <QApplication>

#include <optional>

using namespace zorbatel;

int main(int argc, char *argv[])
{
    QStringList arguments;
    // argv[0] is skipped, and each argument is decoded as local 8-bit text.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments, Edition::One);
    // A status here means the command line was answered without running the program, and that
    // status becomes the exit code.
    if (const auto status = answerCommandLine(line, Edition::One))
        return *status;
    FontConfigWarmUp fonts;
    NoDisplayGuard noDisplay(QStringLiteral("zorbatel"));
    QApplication app(argc, argv);
    noDisplay.release();
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("zorbatel"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.zorbatel.zorbatel"));
    DesktopServices services(QStringLiteral("zorbatel"));
    RandomSource random;
    Program program(Edition::One, services, random);
    edition1::addWindows(program);
    // Edition 1 has no single-instance test: copies run side by side.
    if (!Main(program, false))
        return 0;
    std::optional<SwitchScanner> scanner;
    // The scanner is made only when an interval was given. As a local, it lives until exec
    // returns.
    if (line.scanIntervalMs)
        scanner.emplace(program, *line.scanIntervalMs);
    return QApplication::exec();
}
