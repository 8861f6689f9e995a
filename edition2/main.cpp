/*
 * Starts edition 2. Commands answered from the command line alone end the run at once, and the
 * language commands run with a core application and no display. Otherwise fonts warm up while the
 * application is made, and a lock per user and display decides whether this copy shows the program
 * or passes its activation token to a copy already running. A switch scanner runs only when the
 * command line gives it an interval.
 */
#include "Edition2.h"

#include "language/LanguageCommands.h"

#include "shell/CommandLine.h"
#include "shell/Main.h"
#include "shell/forms/SwitchScanner.h"
#include "shell/services/ActivationToken.h"
#include "shell/services/DesktopServices.h"
#include "shell/services/FontConfigWarmUp.h"
#include "shell/services/NoDisplayGuard.h"
#include "shell/services/SingleInstance.h"

#include <QApplication>
#include <QCoreApplication>

#include <optional>

using namespace zorbatel;

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments, Edition::Two);
    // A status here means the command line was fully answered, so nothing else is made.
    if (const auto status = answerCommandLine(line, Edition::Two))
        return *status;
    if (line.listLanguages || line.classLanguage) {
        // No display and no lock: these run under sudo on a machine being set up.
        const QCoreApplication core(argc, argv);
        return language::runLanguageCommands(line, QCoreApplication::applicationDirPath());
    }
    const QByteArray activationToken = launcherActivationToken();
    FontConfigWarmUp fonts;
    NoDisplayGuard noDisplay(QStringLiteral("zorbatel2"));
    QApplication app(argc, argv);
    // The guard covers only the making of the application and is let go once that has returned.
    noDisplay.release();
    // One copy per user and display: copies on other displays run side by side.
    SingleInstance instance(QStringLiteral("zorbatel2"), currentDisplay(arguments));
    // The font wait comes after the lock is taken, so the warm-up overlaps both steps.
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("zorbatel2"));
    DesktopServices services(QStringLiteral("zorbatel2"));
    RandomSource random;
    edition2::Edition2 edition(services, random);
    // When Main returns false, the running copy is asked to show itself with this start's token,
    // and this copy ends with 0.
    if (!Main(edition.program(), instance.anotherCopyRuns())) {
        instance.askRunningCopyToShow(activationToken);
        return 0;
    }
    // Each later start's token makes this copy show its current window.
    instance.answerLaterStarts([&edition](const QByteArray &token) { showCurrentWindow(edition.program(), token); });
    // The scanner lives until exec returns, and none is made without an interval.
    std::optional<SwitchScanner> scanner;
    if (line.scanIntervalMs)
        scanner.emplace(edition.program(), *line.scanIntervalMs);
    return QApplication::exec();
}
