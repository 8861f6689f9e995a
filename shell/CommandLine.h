#pragma once

#include "ExitStatus.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zorbatel {

class Edition;

// What the program was asked on its command line. Without options it simply
// starts, as it always did.
struct CommandLine {
    bool help = false;
    bool version = false;
    // A command for whoever sets up a machine or reads the record, run
    // without a display.
    bool setUpCommand = false;
    // Edition 2's commands.
    bool listLanguages = false;
    std::optional<QString> classLanguage;  // --set-class-language NAME
    bool clearClassLanguage = false;       // --clear-class-language
    QString error;                         // set for an option the program does not know
    QString missingValue;                  // set for an option given without its value
    QString badValue;                      // why a value given is not one its option takes
    // --scan[=SECONDS]: single-switch scanning, the focus moving by itself.
    std::optional<int> scanIntervalMs;
    // The teacher's record.
    std::optional<QString> child;     // --child NAME
    std::optional<bool> classRecord;  // --set-class-record on|off
    bool report = false;              // --report
    std::optional<QString> htmlFile;  // --html FILE, with --report
    QStringList recordFiles;          // the files named after --report
    // Speech.
    std::optional<bool> speak;        // --speak, --no-speak
    std::optional<bool> classSpeech;  // --set-class-speech on|off
};

// `arguments` without the program's own name; the edition takes its own
// options.
CommandLine parseCommandLine(const QStringList &arguments, const Edition &edition);

// Options that only print something end the program before it needs a
// display: their exit status, or nothing when the program is to start or
// to run a set-up command.
std::optional<int> answerCommandLine(const CommandLine &line, const Edition &edition);

}  // namespace zorbatel
