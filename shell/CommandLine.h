#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zorbatel {

class Edition;

// The exit statuses that --help documents.
enum ExitStatus : int {
    ExitDone = 0,
    ExitWriteFailed = 1,  // the class-wide setting could not be written
    ExitUsage = 2,
    ExitNoSuchLanguage = 3,
    ExitNoPermission = 4,
    ExitReadOnly = 5,  // the class folder lies on a read-only file system
};

// What the program was asked on its command line. Without options it simply
// starts, as it always did.
struct CommandLine {
    bool help = false;
    bool version = false;
    // A command for whoever sets up a machine, run without a display.
    bool setUpCommand = false;
    // Edition 2's commands.
    bool listLanguages = false;
    std::optional<QString> classLanguage;  // --set-class-language NAME
    QString error;                         // set for an option the program does not know
    QString missingValue;                  // set for an option given without its value
    // --scan[=SECONDS]: single-switch scanning, the focus moving by itself.
    std::optional<int> scanIntervalMs;
};

// `arguments` without the program's own name; the edition takes its own
// options.
CommandLine parseCommandLine(const QStringList &arguments, const Edition &edition);

// Options that only print something end the program before it needs a
// display: their exit status, or nothing when the program is to start or
// to run a set-up command.
std::optional<int> answerCommandLine(const CommandLine &line, const Edition &edition);

}  // namespace zorbatel
