#include "StartUp.h"

#include "CommandLine.h"
#include "Edition.h"
#include "Main.h"
#include "Program.h"
#include "SetUpCommands.h"
#include "exercise/RecordedLesson.h"
#include "exercise/SpokenLesson.h"
#include "forms/InputWayTracker.h"
#include "forms/SwitchScanner.h"
#include "record/RecordChoice.h"
#include "services/ActivationToken.h"
#include "services/DesktopServices.h"
#include "services/FontConfigWarmUp.h"
#include "services/NoDisplayGuard.h"
#include "services/SingleInstance.h"
#include "speech/SpeechChoice.h"

#include <QApplication>

#include <optional>

namespace zorbatel {

int runProgram(Edition &edition, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments, edition);
    if (const auto status = answerCommandLine(line, edition))
        return *status;
    if (line.setUpCommand) {
        // No display and no lock: these run under sudo on a machine being set up.
        const QCoreApplication core(argc, argv);
        return runSetUpCommands(line, edition, QCoreApplication::applicationDirPath());
    }
    const QString name = edition.programName();
    // Read before the application object: Qt's X11 platform takes it away.
    const QByteArray activationToken = launcherActivationToken();
    FontConfigWarmUp fonts;
    NoDisplayGuard noDisplay(name);
    QApplication app(argc, argv);
    noDisplay.release();
    // One copy per user and display: copies on other displays run side by side.
    std::optional<SingleInstance> instance;
    if (edition.runsOnce())
        instance.emplace(name, currentDisplay(arguments));
    fonts.wait();
    QApplication::setApplicationName(name);
    // Docks match a Wayland window to its menu entry by this id.
    QApplication::setDesktopFileName(QStringLiteral("org.example.zorbatel.") + name);
    DesktopServices services(name);
    RandomSource random;
    Program program(edition, services, random);
    if (!Main(program, instance && instance->anotherCopyRuns())) {
        instance->askRunningCopyToShow(activationToken);
        return ExitDone;
    }
    if (instance)
        instance->answerLaterStarts([&program](const QByteArray &token) { showCurrentWindow(program, token); });
    program.voice().allow(speech::speechChoice(line.speak));
    const SpokenLesson spoken(program);
    std::optional<SwitchScanner> scanner;
    if (line.scanIntervalMs)
        scanner.emplace(program, *line.scanIntervalMs);
    // Its last visit is written when the run ends, after the lesson's listener goes.
    record::LessonRecord lessonRecord(name, record::recordChoice(line.child));
    std::optional<InputWayTracker> ways;
    std::optional<RecordedLesson> recorded;
    if (lessonRecord.isOn()) {
        ways.emplace().setKeysFromSwitch(scanner.has_value());
        recorded.emplace(program, lessonRecord, *ways);
    }
    return QApplication::exec();
}

}  // namespace zorbatel
