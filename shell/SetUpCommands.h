#pragma once

#include "files/ClassSettings.h"

#include <QString>

namespace zorbatel {

class Edition;
struct CommandLine;

// The commands that run without a display, in this order: the class-wide
// record and speech switches, the edition's own commands, the teacher's
// report. Ends at
// the first that fails; its exit status, or ExitDone.
int runSetUpCommands(const CommandLine &line, const Edition &edition, const QString &programFolder,
                     const QString &classFolder = files::DefaultClassFolder.toString());

}  // namespace zorbatel
