#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zorbatel {

enum class Edition;

// What the program was asked on its command line. Without options it simply
// starts, as it always did.
struct CommandLine {
    bool help = false;
    bool version = false;
    QString error;  // set for an option the program does not know
    // --scan[=SECONDS]: single-switch scanning, the focus moving by itself.
    std::optional<int> scanIntervalMs;
};

// `arguments` without the program's own name.
CommandLine parseCommandLine(const QStringList &arguments, Edition edition);

// Options that only print something end the program before it needs a
// display: their exit status, or nothing when the program is to start.
std::optional<int> answerCommandLine(const CommandLine &line, Edition edition);

}  // namespace zorbatel
